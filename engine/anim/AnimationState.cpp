// Sections: [Types] [Entries and tracks] [Update] [Notifications] [Apply] [Public operations]

#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// ---- [Types] ---------------------------------------------------------------------------------

struct Track {
    // The entry being played, or null while the track is idle. It is shared because callers,
    // queued notes and a newer entry's mixingFrom can hold the same object.
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
    // Grows only while current is null and something is queued; UpdateTrack compares it with the
    // front entry's Delay.
    double idleTime = 0.0;  // time waited by a queued entry on a track with nothing playing
};

enum class NoteKind { Start, Event, Complete, End };

// Something to tell the listeners later. Holding the entry by shared_ptr keeps it alive until
// delivery, even if its track has dropped it by then.
struct Note {
    NoteKind kind;
    std::shared_ptr<TrackEntry> entry;
    // Set for Event notes only. It points into the animation's own Events list, so that list must
    // stay in place until the note is delivered.
    const AnimationEvent* event = nullptr;
};

struct ListenerNode {
    int id = 0;
    AnimationListener callbacks;
    // Set by RemoveListener so that a delivery already walking its own copy of the list skips this
    // node.
    bool isRemoved = false;
};

enum KeyedBits : uint8_t { kRotate = 1, kTranslate = 2, kScale = 4 };

struct BoneSample {
    BonePose pose;
    // Mask of KeyedBits. A pose field whose bit is clear holds just a default, so check the bit
    // before reading it.
    uint8_t keyed = 0;
};

struct SlotSample {
    Color color;
    // Points at a name inside the animation's keys rather than at a copy; null while hasAttachment
    // is false.
    const std::string* attachment = nullptr;
    bool hasColor = false;
    bool hasAttachment = false;
};

// What one entry (with the entries it fades from) says about each bone and slot.
struct PoseBuffer {
    std::vector<BoneSample> bones;
    std::vector<SlotSample> slots;

    // Wipes the keyed flags left by the previous use of the buffer; without that, bones from
    // another track's sample would count as keyed here.
    void Reset(size_t boneCount, size_t slotCount) {
        bones.assign(boneCount, {});
        slots.assign(slotCount, {});
    }
};

constexpr int kMaxFadeDepth = 8;

// Brings an angle into -180..180. fmod keeps the sign of its input, so both ends need a
// correction: 340 becomes -20 and -340 becomes 20.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Exact at full weight, where a + (b - a) might not give back b.
float Blend(float a, float b, float weight) {
    return weight >= 1.0f ? b : Lerp(a, b, weight);
}

// Short way round, so blending 170° with -170° passes through 180°, not 0°.
float LerpDegrees(float a, float b, float t) {
    // The result is not wrapped again: from 170 to -170 the difference -340 wraps to 20, so t =
    // 0.5 gives 180 and t = 1 gives 190, the same direction as -170 but another number.
    return a + WrapDegrees(b - a) * t;
}

// Fills all four values whatever the timeline's type; the caller picks those it needs. Keys must
// be non-empty and sorted by time. Outside the keyed range the nearest end key holds.
void Evaluate(const Animation::Timeline& timeline, float time, float out[4]) {
    const auto& keys = timeline.Keys;
    if (time <= keys.front().Time) {
        std::copy(std::begin(keys.front().Values), std::end(keys.front().Values), out);
        return;
    }
    if (time >= keys.back().Time) {
        std::copy(std::begin(keys.back().Values), std::end(keys.back().Values), out);
        return;
    }
    // The time is now strictly between the first and last keys, so next is neither begin nor end.
    // next->Time is above time and prev.Time is not, so the divisor below is above zero even when
    // keys share a time. With linear keys at 1 s and 3 s worth 10 and 20, time 1.5 gives progress
    // 0.25 and value 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Animation::Key& k) { return t < k.Time; });
    const Animation::Key& prev = *(next - 1);
    float progress = prev.Curve.Ease((time - prev.Time) / (next->Time - prev.Time));
    for (int i = 0; i < 4; ++i)
        out[i] = Lerp(prev.Values[i], next->Values[i], progress);
}

// Attachments step rather than blend: the last key at or before the time wins. Before the first
// key the result is null, meaning the slot is left alone, not emptied.
const std::string* AttachmentAt(const Animation::AttachmentTimeline& timeline, float time) {
    const auto& keys = timeline.Keys;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const Animation::AttachmentKey& k) { return t < k.Time; });
    if (next == keys.begin()) return nullptr;
    return &(next - 1)->Name;
}

}  // namespace

struct AnimationState::Impl {
    // Not null once the AnimationState constructor has run; the methods here use it unchecked.
    std::shared_ptr<const SkeletonData> data;
    std::vector<Track> tracks;
    // Filled by Queue and emptied by Drain, oldest first. Notes from calls made between updates
    // wait here until the next Update.
    std::deque<Note> notes;
    std::vector<std::shared_ptr<ListenerNode>> listeners;
    // One buffer per level of the fade chain, reused by each track in turn and kept between calls
    // to Apply.
    std::vector<std::unique_ptr<PoseBuffer>> scratch;
    int nextListenerId = 1;
    bool isUpdating = false;
    // True while listeners run. It makes Update refuse to nest, and tells End to discard the notes
    // an entry still has waiting.
    bool isDraining = false;
    bool hasWarnedForeignSkeleton = false;

    // ---- [Entries and tracks] ----------------------------------------------------------------

    bool IsValidTrack(int track) const {
        if (track >= 0 && track < kMaxTracks) return true;
        LogError(data->Name + ": track " + std::to_string(track) + " is outside 0.." +
                 std::to_string(kMaxTracks - 1) + "; ignored");
        return false;
    }

    // Creates tracks on first use, so the index must have passed IsValidTrack. Growing the vector
    // invalidates references to its elements; the loop in Update can hold one because listeners,
    // which may start new tracks, run after it.
    Track& TrackAt(int track) {
        if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(track + 1);
        return tracks[track];
    }

    // Handed out for a bad track number so callers can still set fields on it.
    static std::shared_ptr<TrackEntry> Detached() {
        auto entry = std::make_shared<TrackEntry>();
        entry->isEnded = true;
        entry->track = -1;
        return entry;
    }

    // An unknown name still gives a usable entry with a null animation: Report then finds no
    // events and SampleAnimation keys nothing.
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, float mix) {
        auto entry = std::make_shared<TrackEntry>();
        entry->name = name;
        entry->track = track;
        entry->Loop = loop;
        entry->MixDuration = mix;
        entry->animation = data->FindAnimation(name);
        if (!entry->animation)
            LogWarning(data->Name + ": no animation \"" + std::string(name) + "\" for track " +
                       std::to_string(track) + "; playing nothing");
        return entry;
    }

    // With no animation the entry keys nothing, so Crossfade uses the pose below for its side.
    // That is what turns a mix into this entry into a fade-out.
    std::shared_ptr<TrackEntry> MakeEmpty(int track, float mix) {
        auto entry = std::make_shared<TrackEntry>();
        entry->name = "<empty>";
        entry->track = track;
        entry->isEmpty = true;
        entry->MixDuration = mix;
        return entry;
    }

    void Queue(NoteKind kind, const std::shared_ptr<TrackEntry>& entry,
               const AnimationEvent* event = nullptr) {
        notes.push_back({kind, entry, event});
    }

    // Makes the entry current, with from as what it fades out of; a null from means no fade.
    // Callers end the old entry first, so its End note comes before this Start.
    void Begin(Track& track, const std::shared_ptr<TrackEntry>& entry,
               std::shared_ptr<TrackEntry> from) {
        // An entry replaced before it was ever shown is not worth fading from.
        while (from && !from->hasAdvanced)
            from = from->mixingFrom;
        // Re-setting every frame with a long mix would grow the chain of fades without bound;
        // the oldest ones weigh almost nothing by then.
        TrackEntry* link = from.get();
        // The newest fading entry counts as depth 1. At depth 8 the link lets go of its own
        // source, which also ends the walk, so at most 8 fading entries stay behind the new one.
        for (int depth = 1; link && link->mixingFrom; ++depth, link = link->mixingFrom.get())
            if (depth >= kMaxFadeDepth) link->mixingFrom.reset();
        entry->mixingFrom = std::move(from);
        entry->mixTime = 0.0;
        entry->isStarted = true;
        track.current = entry;
        Queue(NoteKind::Start, entry);
    }

    // The isEnded check keeps End to one note per entry, however many paths lead here. Outside a
    // drain, earlier notes stay: when UpdateTrack moves on to the next entry, the events and
    // completion just reported must still be delivered before the End.
    void End(const std::shared_ptr<TrackEntry>& entry) {
        if (entry->isEnded) return;
        entry->isEnded = true;
        // Ended by a listener: what it still had queued from this step happened after that
        // moment on its own timeline, so it never happened.
        if (isDraining) std::erase_if(notes, [&](const Note& n) { return n.entry == entry; });
        Queue(NoteKind::End, entry);
    }

    // Queued entries that were never started get an End too, without a Start before it.
    void ClearQueue(Track& track) {
        auto queued = std::move(track.queue);
        track.queue.clear();
        for (auto& entry : queued)
            End(entry);
    }

    // The old entry ends now but lives on as the new one's mixingFrom, which is why it is moved
    // into Begin and not released. The queue is cleared first, so its End notes precede that of
    // the old entry.
    std::shared_ptr<TrackEntry> Set(int index, std::shared_ptr<TrackEntry> entry) {
        Track& track = TrackAt(index);
        ClearQueue(track);
        std::shared_ptr<TrackEntry> old = std::move(track.current);
        if (old) End(old);
        track.idleTime = 0.0;
        Begin(track, entry, std::move(old));
        return entry;
    }

    std::shared_ptr<TrackEntry> Add(int index, std::shared_ptr<TrackEntry> entry, float delay) {
        Track& track = TrackAt(index);
        entry->Delay = delay;
        TrackEntry* previous = track.queue.empty() ? track.current.get() : track.queue.back().get();
        // Stored in the previous entry's track time, which StartTime needs to find the completion
        // that follows. An entry queued behind one that has not started yet gets 0, so it waits
        // for the first completion.
        entry->queuedAt = previous ? previous->trackTime : 0.0;
        if (!previous) track.idleTime = 0.0;
        track.queue.push_back(entry);
        return entry;
    }

    void Clear(Track& track) {
        ClearQueue(track);
        if (track.current) End(track.current);
        track.current.reset();
        track.idleTime = 0.0;
    }

    // ---- [Update] ----------------------------------------------------------------------------

    // In the previous entry's track time: its next completion after `next` was queued, plus
    // next's delay.
    static double StartTime(const TrackEntry& next, const TrackEntry& previous) {
        double duration = previous.Duration();
        double queuedAt = next.queuedAt;
        double completion = previous.Loop && duration > 0
                                ? duration * (std::floor(queuedAt / duration) + 1.0)
                                : std::max(duration, queuedAt);
        return completion + next.Delay;
    }

    // The interval excludes from and includes to, so a moment on the border of two steps is
    // reported once: with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the first. An
    // entry's first step also includes from, or events at time 0 would be lost.
    static bool Crossed(double t, double from, double to, bool isFirst) {
        return (isFirst ? t >= from : t > from) && t <= to;
    }

    // Queues the events and completions the entry passes going from one track time to another.
    void Report(const std::shared_ptr<TrackEntry>& entry, double from, double to) {
        TrackEntry& e = *entry;
        if (e.isEnded) return;
        // Must be read before hasAdvanced is set on the next line. The flag also tells Begin that
        // this entry has been shown and can be faded from.
        bool isFirst = !e.hasAdvanced;
        e.hasAdvanced = true;
        if (e.isEmpty) return;
        static const std::vector<AnimationEvent> kNoEvents;
        const auto& events = e.animation ? e.animation->Events : kNoEvents;
        double duration = e.Duration();
        // There is no span to cross, so everything is reported on the first step and nothing
        // later, even when Loop is set. This also keeps the divisions below away from zero.
        if (duration <= 0) {
            if (!isFirst) return;
            for (const auto& event : events)
                Queue(NoteKind::Event, entry, &event);
            Queue(NoteKind::Complete, entry);
            return;
        }
        if (!e.Loop) {
            for (const auto& event : events)
                if (Crossed(event.Time, from, to, isFirst)) Queue(NoteKind::Event, entry, &event);
            // Track time keeps growing past the end, but it crosses the duration in one step only,
            // so a non-looping entry completes once.
            if (Crossed(duration, from, to, isFirst)) Queue(NoteKind::Complete, entry);
            return;
        }
        // A huge step over a short loop reports only the last loops it passed.
        constexpr double kMaxLoops = 1000;
        double firstLoop = std::floor(from / duration);
        double lastLoop = std::floor(to / duration);
        // With a 0.5 s loop and a step from 0 to 1000 s, lastLoop is 2000 and firstLoop rises from
        // 0 to 1000.
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoops);
        for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
            double start = loop * duration;
            for (const auto& event : events)
                if (Crossed(start + event.Time, from, to, isFirst))
                    Queue(NoteKind::Event, entry, &event);
            // Comes after the loop's events, so an event at the very end precedes the completion,
            // and an event at time 0 of the next loop follows it.
            if (Crossed(start + duration, from, to, isFirst)) Queue(NoteKind::Complete, entry);
        }
    }

    static double Scale(const TrackEntry& entry) { return std::max(0.0f, entry.TimeScale); }

    // Entries being faded out keep playing (silently) until their fade is over.
    static void AdvanceFades(TrackEntry* entry, double dt) {
        for (; entry && entry->mixingFrom; entry = entry->mixingFrom.get()) {
            entry->mixTime += dt;
            entry->mixingFrom->trackTime += dt * Scale(*entry->mixingFrom);
        }
    }

    // Walks from newest to oldest. Once a fade is over, its source and everything older no longer
    // show, so one reset releases the rest of the chain.
    static void DropFinishedFades(TrackEntry* entry) {
        for (; entry && entry->mixingFrom; entry = entry->mixingFrom.get()) {
            if (entry->MixDuration <= 0 || entry->mixTime >= entry->MixDuration) {
                entry->mixingFrom.reset();
                return;
            }
        }
    }

    void UpdateTrack(Track& track, double dt) {
        // Has to come before the loop below: an entry that starts there gets its mixTime from the
        // time left over, and advancing the fades afterwards would count that time twice.
        AdvanceFades(track.current.get(), dt);
        if (!track.current) {
            if (track.queue.empty()) return;
            track.idleTime += dt;
            double wait = std::max(0.0f, track.queue.front()->Delay);
            if (track.idleTime < wait) return;
            // Time beyond the wait goes to the new entry: 0.3 s idle against a Delay of 0.25 s
            // starts it with 0.05 s already to play.
            dt = track.idleTime - wait;
            track.idleTime = 0.0;
            auto next = track.queue.front();
            track.queue.pop_front();
            Begin(track, next, nullptr);
        }
        double remaining = dt;
        // Each pass either finishes the step or takes one entry off the queue, so a long step can
        // run through several short entries and still terminates.
        for (;;) {
            std::shared_ptr<TrackEntry> current = track.current;
            double scale = Scale(*current);
            double from = current->trackTime;
            double to = from + remaining * scale;
            double startAt = track.queue.empty() ? std::numeric_limits<double>::infinity()
                                                 : StartTime(*track.queue.front(), *current);
            if (to < startAt) {
                Report(current, from, to);
                current->trackTime = to;
                break;
            }
            // The start may already lie behind, for example after Delay was lowered; taking the
            // later of the two keeps the step from running backwards.
            double at = std::max(from, startAt);
            Report(current, from, at);
            // The outgoing entry gets its full step, past the switch, because it goes on playing
            // under the fade. Its events beyond that point are not reported.
            current->trackTime = to;
            // Converts leftover track time back to state time. At scale 2, going from 0.8 to 1.3
            // with a start at 1.0 leaves 0.3 / 2 = 0.15 s for the next entry. At scale 0 nothing
            // was used, so remaining stays as it is.
            if (scale > 0) remaining = (to - at) / scale;
            auto next = track.queue.front();
            track.queue.pop_front();
            End(current);
            Begin(track, next, current);
            // Overrides the 0 set by Begin, since the fade began at the switch and not at the end
            // of the step.
            next->mixTime = remaining;
        }
        DropFinishedFades(track.current.get());
        TrackEntry& current = *track.current;
        // An empty entry that has finished fading has nothing left to show, so the track goes
        // idle. With something queued it stays, because the queued entry's start is measured
        // against its track time.
        if (current.isEmpty && !current.mixingFrom && track.queue.empty()) {
            End(track.current);
            track.current.reset();
        }
    }

    // A dt of 0 still matters: it reports events at time 0 for new entries and delivers the
    // waiting notes.
    void Update(double dt) {
        if (isUpdating || isDraining) {
            LogError(data->Name +
                     ": animation state updated from inside its own listener; ignored");
            return;
        }
        isUpdating = true;
        for (Track& track : tracks)
            UpdateTrack(track, dt);
        isUpdating = false;
        Drain();
    }

    // ---- [Notifications] ---------------------------------------------------------------------

    template <typename Fn, typename... Args>
    static void Call(const Fn& fn, Args&... args) {
        if (!fn) return;
        Fn copy = fn;  // the callback may replace itself
        copy(args...);
    }

    void Deliver(const Note& note) {
        TrackEntry& entry = *note.entry;
        // Copied for each note: a listener added during this delivery first hears the next note,
        // and one removed during it is kept alive by the copy but skipped through isRemoved.
        auto snapshot = listeners;
        auto each = [&](auto&& member) {
            for (const auto& node : snapshot)
                if (!node->isRemoved) member(node->callbacks);
        };
        switch (note.kind) {
            case NoteKind::Start:
                Call(entry.OnStart, entry);
                each([&](AnimationListener& l) { Call(l.OnStart, entry); });
                break;
            case NoteKind::Complete:
                // Counted on delivery, not in Report, so a callback sees a count that includes the
                // completion it is being told about.
                entry.completeCount++;
                Call(entry.OnComplete, entry);
                each([&](AnimationListener& l) { Call(l.OnComplete, entry); });
                break;
            case NoteKind::End:
                Call(entry.OnEnd, entry);
                each([&](AnimationListener& l) { Call(l.OnEnd, entry); });
                break;
            case NoteKind::Event:
                Call(entry.OnEvent, entry, *note.event);
                each([&](AnimationListener& l) { Call(l.OnEvent, entry, *note.event); });
                break;
        }
    }

    void Drain() {
        if (isDraining) return;
        isDraining = true;
        while (!notes.empty()) {
            // Taken off the queue before delivery, because a listener may end entries or start new
            // ones, and both change notes. What it adds is delivered by this same loop.
            Note note = std::move(notes.front());
            notes.pop_front();
            Deliver(note);
        }
        isDraining = false;
    }

    // ---- [Apply] -----------------------------------------------------------------------------

    // Keyed values, made absolute against the setup pose.
    void SampleAnimation(const TrackEntry& entry, PoseBuffer& out) const {
        const Animation* animation = entry.animation;
        if (!animation) return;
        float time = entry.AnimationTime();
        float v[4];
        for (const Animation::Timeline& timeline : animation->Timelines) {
            Evaluate(timeline, time, v);
            if (timeline.Type == Animation::Property::Color) {
                SlotSample& s = out.slots[timeline.Target];
                s.color = {v[0], v[1], v[2], v[3]};
                s.hasColor = true;
                continue;
            }
            const SkeletonData::Bone& setup = data->Bones[timeline.Target];
            BoneSample& b = out.bones[timeline.Target];
            switch (timeline.Type) {
                case Animation::Property::Rotate:
                    b.pose.Rotation = setup.Rotation + v[0];
                    b.keyed |= kRotate;
                    break;
                case Animation::Property::Translate:
                    b.pose.X = setup.X + v[0];
                    b.pose.Y = setup.Y + v[1];
                    b.keyed |= kTranslate;
                    break;
                case Animation::Property::Scale:
                    b.pose.ScaleX = setup.ScaleX * v[0];
                    b.pose.ScaleY = setup.ScaleY * v[1];
                    b.keyed |= kScale;
                    break;
                case Animation::Property::Color:
                    break;
            }
        }
        for (const auto& timeline : animation->AttachmentTimelines) {
            if (const std::string* name = AttachmentAt(timeline, time)) {
                out.slots[timeline.Slot].attachment = name;
                out.slots[timeline.Slot].hasAttachment = true;
            }
        }
    }

    // to = from faded into to by m; a side that does not key a value stands for the pose below.
    static void Crossfade(const PoseBuffer& from, PoseBuffer& to, float m, const Skeleton& below) {
        for (size_t i = 0; i < to.bones.size(); ++i) {
            const BoneSample& a = from.bones[i];
            BoneSample& b = to.bones[i];
            if (!(a.keyed | b.keyed)) continue;
            const BonePose& base = below.LocalPose(static_cast<int>(i));
            const BonePose& pa = a.pose;
            BonePose& pb = b.pose;
            if ((a.keyed | b.keyed) & kRotate) {
                float ra = a.keyed & kRotate ? pa.Rotation : base.Rotation;
                float rb = b.keyed & kRotate ? pb.Rotation : base.Rotation;
                pb.Rotation = LerpDegrees(ra, rb, m);
            }
            if ((a.keyed | b.keyed) & kTranslate) {
                bool ka = a.keyed & kTranslate, kb = b.keyed & kTranslate;
                pb.X = Lerp(ka ? pa.X : base.X, kb ? pb.X : base.X, m);
                pb.Y = Lerp(ka ? pa.Y : base.Y, kb ? pb.Y : base.Y, m);
            }
            if ((a.keyed | b.keyed) & kScale) {
                bool ka = a.keyed & kScale, kb = b.keyed & kScale;
                pb.ScaleX = Lerp(ka ? pa.ScaleX : base.ScaleX, kb ? pb.ScaleX : base.ScaleX, m);
                pb.ScaleY = Lerp(ka ? pa.ScaleY : base.ScaleY, kb ? pb.ScaleY : base.ScaleY, m);
            }
            // The blended values now stand for both sides, so an outer fade or Write has to treat
            // them as keyed.
            b.keyed |= a.keyed;
        }
        for (size_t i = 0; i < to.slots.size(); ++i) {
            const SlotSample& a = from.slots[i];
            SlotSample& b = to.slots[i];
            if (a.hasColor || b.hasColor) {
                Color base = below.SlotColor(static_cast<int>(i));
                b.color = Color::Lerp(a.hasColor ? a.color : base, b.hasColor ? b.color : base, m);
                b.hasColor = true;
            }
            // Names cannot be blended: the incoming entry's attachment wins at once, and the
            // outgoing one's is used while the incoming entry keys none.
            if (!b.hasAttachment && a.hasAttachment) {
                b.attachment = a.attachment;
                b.hasAttachment = true;
            }
        }
    }

    // Recurses down the fade chain, oldest mixed first, with a separate buffer per depth so the
    // two sides of a Crossfade do not overwrite each other. The skeleton is read but not changed
    // here, so all levels see the same pose below.
    const PoseBuffer& Sample(const TrackEntry& entry, size_t depth, const Skeleton& below) {
        PoseBuffer& out = *scratch[depth];
        out.Reset(data->Bones.size(), data->Slots.size());
        SampleAnimation(entry, out);
        float m = entry.MixProgress();
        if (entry.mixingFrom && m < 1.0f)
            Crossfade(Sample(*entry.mixingFrom, depth + 1, below), out, m, below);
        return out;
    }

    static void Write(const PoseBuffer& sample, float alpha, Skeleton& skeleton) {
        for (size_t i = 0; i < sample.bones.size(); ++i) {
            const BoneSample& s = sample.bones[i];
            if (!s.keyed) continue;
            BonePose& pose = skeleton.LocalPose(static_cast<int>(i));
            // Full weight copies the sampled angle, as LerpDegrees could return the same direction
            // as a different number, such as 190 for -170.
            if (s.keyed & kRotate)
                pose.Rotation = alpha >= 1 ? s.pose.Rotation
                                           : LerpDegrees(pose.Rotation, s.pose.Rotation, alpha);
            if (s.keyed & kTranslate) {
                pose.X = Blend(pose.X, s.pose.X, alpha);
                pose.Y = Blend(pose.Y, s.pose.Y, alpha);
            }
            if (s.keyed & kScale) {
                pose.ScaleX = Blend(pose.ScaleX, s.pose.ScaleX, alpha);
                pose.ScaleY = Blend(pose.ScaleY, s.pose.ScaleY, alpha);
            }
        }
        for (size_t i = 0; i < sample.slots.size(); ++i) {
            const SlotSample& s = sample.slots[i];
            int slot = static_cast<int>(i);
            if (s.hasColor)
                skeleton.SetSlotColor(
                    slot,
                    alpha >= 1 ? s.color : Color::Lerp(skeleton.SlotColor(slot), s.color, alpha));
            // An attachment is either switched or not, so the track's Alpha acts as a threshold:
            // 0.5 switches it, 0.49 leaves the slot as it was.
            if (s.hasAttachment && alpha >= 0.5f) skeleton.SetAttachment(slot, *s.attachment);
        }
    }

    void Apply(Skeleton& skeleton) {
        if (&skeleton.Data() != data.get()) {
            if (!hasWarnedForeignSkeleton)
                LogError(data->Name + ": animation state applied to a skeleton of " +
                         skeleton.Data().Name + "; ignored");
            hasWarnedForeignSkeleton = true;
            return;
        }
        // Starting from setup makes the result independent of the previous Apply; otherwise tracks
        // with partial Alpha would pile up from frame to frame. Attachments are left out on
        // purpose, so those set by hand survive.
        skeleton.SetBonesToSetupPose();
        for (int i = 0; i < skeleton.SlotCount(); ++i)
            skeleton.SetSlotColor(i, data->Slots[i].SetupColor);
        for (const Track& track : tracks) {
            if (!track.current) continue;
            size_t depth = 1;
            for (const TrackEntry* e = track.current.get(); e->mixingFrom; e = e->mixingFrom.get())
                ++depth;
            // scratch needs a buffer for the current entry and for each one behind it, because
            // Sample indexes it by depth without a check.
            while (scratch.size() < depth)
                scratch.push_back(std::make_unique<PoseBuffer>());
            const PoseBuffer& sample = Sample(*track.current, 0, skeleton);
            Write(sample, std::clamp(track.current->Alpha, 0.0f, 1.0f), skeleton);
        }
    }
};

// ---- [Public operations]
// -------------------------------------------------------------------------

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : impl(std::make_unique<Impl>()) {
    // A null argument becomes an empty skeleton, in which names are not found and no Skeleton
    // built from other data is accepted by Apply.
    impl->data = data ? std::move(data) : std::make_shared<const SkeletonData>();
}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
AnimationState::~AnimationState() = default;

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name,
                                                         bool loop) {
    if (!impl->IsValidTrack(track)) return Impl::Detached();
    return impl->Set(track, impl->MakeEntry(track, name, loop, DefaultMix));
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name,
                                                         bool loop, float delay) {
    if (!impl->IsValidTrack(track)) return Impl::Detached();
    return impl->Add(track, impl->MakeEntry(track, name, loop, DefaultMix), delay);
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!impl->IsValidTrack(track)) return Impl::Detached();
    return impl->Set(track, impl->MakeEmpty(track, mixDuration));
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration,
                                                              float delay) {
    if (!impl->IsValidTrack(track)) return Impl::Detached();
    return impl->Add(track, impl->MakeEmpty(track, mixDuration), delay);
}

void AnimationState::ClearTrack(int track) {
    // A valid track that was never used is already clear, so it is not created just to be emptied.
    if (!impl->IsValidTrack(track) || static_cast<size_t>(track) >= impl->tracks.size()) return;
    impl->Clear(impl->tracks[track]);
}

void AnimationState::ClearTracks() {
    for (Track& track : impl->tracks)
        impl->Clear(track);
}

// Unlike the operations that change a track, this does not log a bad number; it returns null, as
// for an idle track.
std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= impl->tracks.size()) return nullptr;
    return impl->tracks[track].current;
}

void AnimationState::Update(float dt) {
    double scaled = static_cast<double>(dt) * TimeScale;
    impl->Update(scaled > 0 ? scaled : 0.0);  // also turns NaN into 0
}

void AnimationState::Apply(Skeleton& skeleton) {
    impl->Apply(skeleton);
}

int AnimationState::AddListener(AnimationListener listener) {
    auto node = std::make_shared<ListenerNode>();
    // Ids count up from 1 and are not reused, so a stale id cannot remove somebody else's
    // listener.
    node->id = impl->nextListenerId++;
    node->callbacks = std::move(listener);
    impl->listeners.push_back(node);
    return node->id;
}

void AnimationState::RemoveListener(int id) {
    auto& list = impl->listeners;
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& n) { return n->id == id; });
    if (it == list.end()) return;
    (*it)->isRemoved = true;
    list.erase(it);
}

}  // namespace engine
