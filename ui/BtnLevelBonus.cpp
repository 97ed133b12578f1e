/*
 * Slides the bonus button between two marker positions on a chain of delayed calls. CheckAndShow
 * parks it and, on a qualifying level, schedules SlideIn, whose arrival schedules the slide back.
 * Every move goes through MoveTo, which keeps a single slide alive. A click asks for a rewarded
 * video, and its callback hides the button and loads the bonus level.
 */
#include "ui/BtnLevelBonus.h"

#include <algorithm>

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Views.h"
#include "services/Bridge.h"
#include "ui/UIWiring.h"

namespace {
engine::Vec2 LocalPosition(engine::GameObject& object) {
    return engine::Vec2{LocalX(object), LocalY(object)};
}
void SetLocalPosition(engine::GameObject& object, engine::Vec2 position) {
    SetLocalX(object, position.x);
    SetLocalY(object, position.y);
}
}  // namespace

void BtnLevelBonus::Start() {
    OnButtonClick(&GetGameObject(), this, &BtnLevelBonus::OnClick);
}

bool BtnLevelBonus::IsShowing() const {
    if (!hidePos) return false;
    auto& self = const_cast<engine::GameObject&>(GetGameObject());
    // Any distance from the hide marker counts as showing, so both slides do too, until the button
    // is exactly back.
    return LocalPosition(self) != LocalPosition(*hidePos);
}

engine::Tween BtnLevelBonus::MoveTo(engine::GameObject* marker, float duration) {
    // Two slides must not write the position at once; the old one stops even when there is no
    // marker to go to.
    slide.Kill();
    if (!marker) return {};
    engine::GameObject& self = GetGameObject();
    const engine::Vec2 to = LocalPosition(*marker);
    if (duration <= 0.0f) {
        SetLocalPosition(self, to);
        return {};
    }
    engine::Ref<engine::GameObject> target(&self);
    slide = engine::TweenManager::Main()
                .To([target] { return target ? LocalPosition(*target) : engine::Vec2{}; },
                    [target](engine::Vec2 p) {
                        if (target) SetLocalPosition(*target, p);
                    },
                    to, duration)
                .SetLink(self);
    return slide;
}

void BtnLevelBonus::CheckAndShow() {
    MoveTo(hidePos, 0.0f);
    const GameController* controller = Controller();
    if (!controller) return;
    const int id = controller->currentLevelID;
    const std::vector<int> entered = LocalStorage::PositionShowLevelBonus();
    // Level 8 leaves remainder 0 and qualifies unless it is in the stored list; level 6 leaves 2
    // and does not.
    if (id % kEveryLevels != 0 || std::find(entered.begin(), entered.end(), id) != entered.end())
        return;
    coShow.Kill();
    if (!GetGameObject().ActiveInHierarchy()) return;
    engine::Ref<BtnLevelBonus> self(this);
    coShow = engine::TweenManager::Main()
                 .DelayedCall(kShowDelay,
                              [self] {
                                  if (self) self->SlideIn();
                              })
                 .SetLink(GetGameObject());
}

void BtnLevelBonus::SlideIn() {
    engine::Ref<BtnLevelBonus> self(this);
    // The stay is timed from arrival: 2 s wait, 0.2 s slide and 7 s stay put the slide back at 9.2
    // s.
    MoveTo(showPos, kSlideTime).OnComplete([self] {
        if (!self) return;
        self->coShow.Kill();
        // The same handle holds each delay in turn, so Hide can cancel whichever one is pending.
        self->coShow = engine::TweenManager::Main()
                           .DelayedCall(kStayTime,
                                        [self] {
                                            if (self) self->MoveTo(self->hidePos, kSlideTime);
                                        })
                           .SetLink(self->GetGameObject());
    });
}

void BtnLevelBonus::Hide() {
    coShow.Kill();
    coShow = {};
    MoveTo(hidePos, 0.0f);
}

void BtnLevelBonus::OnClick() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<BtnLevelBonus> self(this);
    bridge->ShowRewardedAd([self] {
        // The video may outlast the button, so the reference is checked before use.
        if (!self) return;
        self->Hide();
        if (GameController* controller = Controller()) controller->LoadLevelBonus();
    });
}
