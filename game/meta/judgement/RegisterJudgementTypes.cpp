/*
 * Registers the scene's components and windows under string names and binds named operations to
 * some of their member functions. The strings are separate from the C++ identifiers, so renaming a
 * method does not change its operation name, while editing a string changes the name it is found
 * by.
 */
#include "game/meta/judgement/RegisterJudgementTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/judgement/JudgementLevelMaster.h"
#include "game/meta/judgement/JudgementSceneHellGates.h"
#include "game/meta/judgement/JudgementSceneSpectator.h"
#include "game/meta/judgement/JudgementSceneWormDefendant.h"
#include "game/meta/judgement/Wanted.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/meta/judgement/WindowJudgmentNotification.h"
#include "game/meta/judgement/WindowJudgmentWantedPoster.h"

void RegisterJudgementTypes() {
    using Types = engine::ComponentTypes;
    // Heaven, Hell and Home get operation names; Close, which needs a force flag, does not, nor do
    // InitiateClose and ClearWorms.
    Types::Register<JudgementLevelMaster>("JudgementLevelMaster")
        .Op("Heaven", &JudgementLevelMaster::Heaven)
        .Op("Hell", &JudgementLevelMaster::Hell)
        .Op("Home", &JudgementLevelMaster::Home);
    Types::Register<JudgementSceneHellGates>("JudgementSceneHellGates")
        .Op("OpenGates", &JudgementSceneHellGates::OpenGates);
    Types::Register<JudgementSceneSpectator>("JudgementSceneSpectator");
    // The three exits fit as operations without arguments because each supplies its own animator
    // state and face animation to Exit.
    Types::Register<JudgementSceneWormDefendant>("JudgementSceneWormDefendant")
        .Op("ToHeaven", &JudgementSceneWormDefendant::ToHeaven)
        .Op("ToHell", &JudgementSceneWormDefendant::ToHell)
        .Op("ToCheat", &JudgementSceneWormDefendant::ToCheat)
        .Op("ResetWorm", &JudgementSceneWormDefendant::ResetWorm);
    Types::Register<Wanted>("Wanted").Op("PlayAnim", &Wanted::PlayAnim).Op("Succession", &Wanted::Succession);
    // The click handlers take no arguments and work on what WindowJudgment::Init stored in the
    // window.
    Types::Register<WindowJudgment>("WindowJudgment")
        .Op("OnClickHeaven", &WindowJudgment::OnClickHeaven)
        .Op("OnClickHell", &WindowJudgment::OnClickHell)
        .Op("OnClickPlay", &WindowJudgment::OnClickPlay)
        .Op("OnClickHome", &WindowJudgment::OnClickHome)
        .Op("OnClickClose", &WindowJudgment::OnClickClose);
    Types::Register<WindowJudgmentNotification>("WindowJudgmentNotification")
        .Op("ShowEnd", &WindowJudgmentNotification::ShowEnd);
    Types::Register<WindowJudgmentWantedPoster>("WindowJudgmentWantedPoster");
}
