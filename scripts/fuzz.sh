#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) and runs
# each for SECONDS (default 30) from its seeds: the hand-written ones in fuzz/corpus/<target>/ and,
# for the asset readers, the game's own assets. A crash, a leak or a hang fails the run and leaves
# the input that caused it in build/fuzz/findings/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

bash scripts/setup.sh fuzz
cmake --preset fuzz >/dev/null
targets=(fuzz_prefab fuzz_script fuzz_skeleton fuzz_clip_file fuzz_prefs_codec
         fuzz_service_settings fuzz_remote_config fuzz_cross_ads_list fuzz_svg_root)
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

work="build/fuzz/work"
findings="build/fuzz/findings"
rm -rf "$work"
mkdir -p "$findings"

seed() {  # seed TARGET FILE...: copies asset files into the target's working corpus
    local target="$1"
    shift
    cp "$@" "$work/$target/"
}

for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    if [ -d "fuzz/corpus/$target" ]; then cp -r "fuzz/corpus/$target/." "$work/$target/"; fi
done
seed fuzz_prefab assets/Levels/Level_1.json assets/Levels/Level_40.json assets/UI/PausePopup.json \
    assets/Obstacles/Cannon.json assets/Ragdoll/Stickman.json
seed fuzz_skeleton assets/Skeletons/Logo.json assets/Obstacles/Skeletons/Cannon.json
seed fuzz_clip_file assets/Sounds/button_main.wav
seed fuzz_svg_root assets/Sprites/Levels/bg_meadow.svg assets/Sprites/UI/BtnHint.svg
if ls assets/Sounds/*.ogg >/dev/null 2>&1; then
    seed fuzz_clip_file "$(ls assets/Sounds/*.ogg | head -1)"
fi

failed=()
for target in "${targets[@]}"; do
    echo "fuzz: $target for ${seconds} s"
    if ! "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
            "$work/$target" >"build/fuzz/$target.log" 2>&1; then
        failed+=("$target")
        tail -40 "build/fuzz/$target.log"
    else
        grep -E "stat::number_of_executed_units" "build/fuzz/$target.log" || true
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: failed: ${failed[*]} (inputs in $findings/)"
    exit 1
fi
echo "fuzz: every target ran clean"
