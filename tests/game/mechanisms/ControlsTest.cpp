/*
 * Drives buttons, levers, handle switches and stoppers through clicks, signals and moved objects,
 * and checks their state and what they fire. Sender gives a control an executor whose receiver
 * writes a line to the shared log, so the number of lines tells how often the control fired. The
 * tests change something, run frames to let slides and polls go on, then read the state and the
 * log. PhysicSwitchTest and StopperTest add builders for controls that are pulled, and keep the
 * parts built last in members for the test to move.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Executor.h"
#include "game/mechanisms/GameSceneButton.h"
#include "game/mechanisms/GameSceneSwitcher.h"
#include "game/mechanisms/GameSceneSwitcherPhysic.h"
#include "game/mechanisms/Stopper.h"
#include "game/mechanisms/SwitcherView.h"
#include "tests/game/mechanisms/input/AttachScene.h"
#include "tests/support/GameEnvironment.h"

namespace InputTest {
namespace {

using engine::Vector3;

// Controls wired as a level wires them: each sender fires a receiver that notes the value.
class ControlsTest : public AttachScene {
protected:
    // Builds an executor with one stored entry whose receiver logs the sender's name and the time,
    // such as "on @50". The value passed is true for off senders as well and is not logged; the
    // name alone tells the senders apart.
    Executor* Sender(const std::string& name) {
        engine::GameObject* receiver = engine::GameObject::Create(name + " receiver");
        auto* signal = receiver->AddComponent<ExecutableBool>();
        signal->OnExecuteBool.AddListener([this, name](bool) { log.push_back(name + " @" + Now()); });
        engine::GameObject* object = engine::GameObject::Create(name);
        return AddConfigured<Executor>(object, [&](Executor& e) {
            SetField(e, "_executableBool",
                     std::vector<std::optional<Executor::ExecuteItemBool>>{Executor::ExecuteItemBool{signal, true}});
        });
    }
    // Game time in hundredths of a second, rounded: 0.5 s gives "50".
    std::string Now() { return std::to_string(std::lround(world.Time().GameTime * 100)); }
    ExecutableBool* Signal() { return engine::GameObject::Create("signal")->AddComponent<ExecutableBool>(); }

    engine::GameEnvironment environment;
};

TEST_F(ControlsTest, ASingleSidedButtonPressedTwiceStaysOnAndFiresOnceWhenTheSlideEnds) {
    engine::GameObject* part = engine::GameObject::Create("part");
    Executor* on = Sender("on");
    Executor* off = Sender("off");
    auto* button = AddConfigured<GameSceneButton>(engine::GameObject::Create("button"), [&](GameSceneButton& b) {
        SetField(b, "_button", &part->GetTransform());
        SetField(b, "_executorOn", on);
        SetField(b, "_executorOff", off);
    });
    button->TryDownClick();
    // The state changes with the click itself, while the sender waits for the end of the slide.
    EXPECT_TRUE(button->IsOn() && button->IsBusy());
    Frame(20);
    // This click and the next are refused for different reasons: here the part is still sliding,
    // later the slide is over but a single-sided button does not go back.
    button->TryDownClick();  // busy
    Frame(40);
    button->TryDownClick();  // on and single-sided
    Frame(60);
    EXPECT_TRUE(button->IsOn());
    EXPECT_FALSE(button->IsBusy());
    EXPECT_NEAR(part->GetTransform().LocalPosition().x, GameSceneButton::PressedX, 1e-5f);
    ASSERT_EQ(log.size(), 1u);
    // The four characters of "on @" are cut off to leave the time. The press came before the first
    // frame, so about 50 means a slide of half a second; the 2 to spare allow for the slide ending
    // between frames.
    EXPECT_NEAR(std::stoi(log[0].substr(4)), 50, 2);
}

// The signal comes right after the click, with no frame between, so it overrides both the running
// slide and the single side. No on sender is wired, so the one log line must be from off. The
// button has no moving part here and still completes its switch.
TEST_F(ControlsTest, ASignalTurnsEvenASingleSidedButtonOffAndTheOffSenderFires) {
    ExecutableBool* signal = Signal();
    Executor* off = Sender("off");
    auto* button = AddConfigured<GameSceneButton>(engine::GameObject::Create("button"), [&](GameSceneButton& b) {
        SetField(b, "_executorOff", off);
        SetField(b, "_executable", signal);
    });
    button->TryDownClick();
    signal->Execute(false);
    Frame(60);
    EXPECT_FALSE(button->IsOn());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ControlsTest, ALeverFlipsHalfRoundAboutItsOwnXAxisAndDisablesAfterItsFirstUse) {
    engine::GameObject* tumbler = engine::GameObject::Create("tumbler");
    // The tumbler starts tilted by 30 degrees, so that a turn about its own X axis differs from
    // one about its parent's.
    tumbler->GetTransform().SetLocalEulerAngles({0, 0, 30});
    Executor* on = Sender("on");
    auto* lever = AddConfigured<GameSceneSwitcher>(engine::GameObject::Create("lever"), [&](GameSceneSwitcher& s) {
        SetField(s, "_tumbler", &tumbler->GetTransform());
        SetField(s, "_executorOn", on);
        // Double-sided, so that the second click below can be refused only because the lever is
        // disabled.
        SetField(s, "_isDoubleSided", true);
        SetField(s, "_isDisableAfterFirstUse", true);
    });
    lever->TryDownClick();
    Frame(60);
    // Multiplying the half turn on the right applies it about the axis of the already tilted
    // tumbler.
    const engine::Quaternion expected =
        engine::Quaternion::Euler(0, 0, 30) * engine::Quaternion::AngleAxis(180, Vector3::Right());
    // A quaternion and its negative are the same rotation, hence the absolute value. Above 0.9999
    // the two rotations differ by less than about 1.7 degrees.
    EXPECT_GT(std::abs(engine::Quaternion::Dot(tumbler->GetTransform().LocalRotation(), expected)), 0.9999f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(lever->IsEnable());
    lever->TryDownClick();
    Frame(60);
    EXPECT_TRUE(lever->IsOn());
}

TEST_F(ControlsTest, ASwitchViewLetsItsSoundEndBeforeTheNextOne) {
    AudioManager* audio = Manager<AudioManager>::Instance();
    auto* view = AddConfigured<SwitcherView>(engine::GameObject::Create("view"), [](SwitcherView& v) {
        SetField(v, "_on", engine::AudioClip::Load("Worm/Audio/switch_on"));
        SetField(v, "_off", engine::AudioClip::Load("Worm/Audio/switch_off"));
    });
    // Names the clip of the latest track, or gives an empty string when there is no track.
    const auto playing = [&] {
        return audio->Tracks().empty() ? std::string() : audio->Tracks().back()->Source->Clip()->Name();
    };
    view->Activate();
    // This call comes while a sound plays and must start none, so the latest track stays
    // switch_on. After 30 frames that sound is over and the same call is heard.
    view->Deactivate();  // the on sound still plays
    EXPECT_EQ(playing(), "switch_on");
    Frame(30);
    view->Deactivate();
    EXPECT_EQ(playing(), "switch_off");
}

class PhysicSwitchTest : public ControlsTest {
protected:
    // Builds a switch at own with a separate handle at handleAt, and wires both senders whatever
    // the sides. The handle member is replaced on each call, so HandleTo moves the handle of the
    // switch made last.
    GameSceneSwitcherPhysic* Make(Vector3 own, Vector3 handleAt, bool doubleSided, ExecutableBool* signal = nullptr) {
        handle = MakePlace("handle", handleAt);
        engine::GameObject* object = engine::GameObject::Create("switch");
        object->GetTransform().SetPosition(own);
        return AddConfigured<GameSceneSwitcherPhysic>(object, [&](GameSceneSwitcherPhysic& s) {
            SetField(s, "_attach", handle);
            SetField(s, "_executorOn", Sender("on"));
            SetField(s, "_executorOff", Sender("off"));
            SetField(s, "_isDoubleSided", doubleSided);
            if (signal) SetField(s, "_executable", signal);
        });
    }
    void HandleTo(float y) {
        Vector3 at = handle->GetTransform().Position();
        handle->GetTransform().SetPosition({at.x, y, at.z});
    }
    AttachPlaceV2* handle = nullptr;
};

// The lower end lies as far below the switch as the handle starts from it, above or below: own
// minus the distance between them. For own 0.5 and handle -0.5 the distance is 1 and the lower end
// -0.5, so a handle that starts below is already there. In the last case the travel is zero, and
// Percent must still be finite and not the result of a division by zero.
TEST_F(PhysicSwitchTest, TheHandlesLowerEndMirrorsItsUpperEndAlsoAcrossZero) {
    struct Case {
        float own, handle, lower;
    };
    for (const Case& c : {Case{2, 3, 1}, Case{0.5f, -0.5f, -0.5f}, Case{-0.5f, 0.5f, -1.5f}, Case{1, 1, 1}}) {
        GameSceneSwitcherPhysic* physic = Make({0, c.own, 0}, {0, c.handle, 0}, true);
        Frame();
        EXPECT_FLOAT_EQ(physic->LowerPos().y, c.lower) << c.own << " " << c.handle;
        EXPECT_TRUE(std::isfinite(physic->Percent()));
    }
}

TEST_F(PhysicSwitchTest, PullingTheHandleDownTurnsItOnAndOnlyADoubleSidedOneTurnsOffAgain) {
    for (bool doubleSided : {true, false}) {
        log.clear();
        GameSceneSwitcherPhysic* physic = Make({0, 0, 0}, {0, 1, 0}, doubleSided);
        Frame(20);
        // The handle travels from 1 to -1, so -0.95 is near the lower end without reaching it, and
        // that is enough to switch.
        HandleTo(-0.95f);
        Frame(20);
        EXPECT_TRUE(physic->IsOn());
        HandleTo(1);
        Frame(20);
        EXPECT_EQ(physic->IsOn(), !doubleSided);
        // Refused in both passes: the double-sided switch is already off, the single-sided one
        // does not turn off. The log counted next shows that the refused call fired nothing.
        EXPECT_EQ(physic->Switch(false), false);
        EXPECT_EQ(log.size(), doubleSided ? 2u : 1u);
        engine::Destroy(&physic->GetGameObject());
        // The handle is an object of its own and does not go with the switch, so it is removed
        // before the next pass builds another.
        engine::Destroy(&handle->GetGameObject());
        Frame();
    }
}

// The switch is on as soon as the signal arrives, while its handle is still at the top, where a
// poll of the position would read off. Being busy keeps that poll from undoing the signal until
// the handle has gone from 1 to -1. A single log line at the end proves that no off was fired on
// the way.
TEST_F(PhysicSwitchTest, ASignalMovesTheHandleDownOverASecondWithoutThePollSwitchingBack) {
    ExecutableBool* signal = Signal();
    GameSceneSwitcherPhysic* physic = Make({0, 0, 0}, {0, 1, 0}, true, signal);
    Frame(5);
    signal->Execute(true);
    EXPECT_TRUE(physic->IsOn() && physic->IsBusy());
    Frame(50);
    EXPECT_TRUE(physic->IsOn());  // the handle is still above 0.9 for a while
    EXPECT_GT(handle->GetTransform().Position().y, -1);
    Frame(60);
    EXPECT_FALSE(physic->IsBusy());
    EXPECT_NEAR(handle->GetTransform().Position().y, -1, 1e-4f);
    EXPECT_TRUE(physic->IsOn());
    EXPECT_EQ(log.size(), 1u);
}

class StopperTest : public ControlsTest {
protected:
    // Builds a plug with a collider, a body and a spring joint, and a place to attach to at the
    // same spot. The out distance is not set here, so the tests rely on the stopper's own value.
    Stopper* Make(Stopper::ControlType control, Vector3 at = {0, 0, 0}) {
        plug = engine::GameObject::Create("plug");
        plug->GetTransform().SetPosition(at);
        plug->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        body = LevelBody(plug);
        auto* spring = plug->AddComponent<engine::SpringJoint>();
        place = MakePlace("plug handle", at);
        return AddConfigured<Stopper>(plug, [&](Stopper& s) {
            SetField(s, "_rigid", body);
            SetField(s, "_joint", spring);
            SetField(s, "_attachDragger", place);
            SetField(s, "_executor", Sender("popped"));
            SetField(s, "_controlType", control);
        });
    }
    engine::GameObject* plug = nullptr;
    engine::Rigidbody* body = nullptr;
    AttachPlaceV2* place = nullptr;
};

TEST_F(StopperTest, AStopperPopsOnlyWhenPulledFartherThanItsOutDistance) {
    Stopper* stopper = Make(Stopper::ControlType::Attach);
    Frame();
    // A kinematic body is not moved by the spring or by gravity, so the distances set by hand stay
    // exact.
    body->SetIsKinematic(true);
    // Exactly 1 away from the start is not far enough, even over three frames; 1.001 is.
    plug->GetTransform().SetPosition({0, 1, 0});
    Frame(3);
    EXPECT_FALSE(stopper->Released());
    plug->GetTransform().SetPosition({0, 1.001f, 0});
    Frame();
    EXPECT_TRUE(stopper->Released());
    // Popping removes the joint and turns the collider off, so the plug is neither held nor in the
    // way.
    EXPECT_EQ(plug->GetComponent<engine::SpringJoint>(), nullptr);
    EXPECT_FALSE(plug->GetComponent<engine::SphereCollider>()->Enabled());
    EXPECT_EQ(log.size(), 1u);
    Frame(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(StopperTest, AnAttacherPullsItAwayFromItsStartAndWithoutOneItOnlySpins) {
    for (bool withAttacher : {true, false}) {
        // Seeded in each pass, so that the random spin is the same on every run.
        engine::Random::Seed(7);
        Stopper* stopper = Make(Stopper::ControlType::Attach, {3, 0, 0});
        Hook hook = MakeHook("hook", {3.5f, 0, 0});
        Frame();
        if (withAttacher) {
            ASSERT_TRUE(place->Attach(hook.attacher, true));
        }
        // The hook ends at x = 4.5 and the plug started at x = 3, so the pull points along x. The
        // velocity is read right after Release, before a frame of physics can change it.
        hook.object->GetTransform().SetPosition({4.5f, 0, 0});
        stopper->Release();
        const Vector3 velocity = body->Velocity();
        if (withAttacher) {
            EXPECT_NEAR(velocity.x, 10, 1e-3f);
            EXPECT_NEAR(velocity.y, 0, 1e-3f);
        } else {
            EXPECT_NEAR(velocity.Magnitude(), 0, 1e-5f);
        }
        EXPECT_GT(body->AngularVelocity().Magnitude(), 0);
        // Release also lets go of the attacher, so the list is empty in both passes.
        EXPECT_TRUE(place->AttachList.empty());
        engine::Destroy(plug);
        engine::Destroy(hook.object);
        Frame();
    }
}

}  // namespace
}  // namespace InputTest
