/*
 * Enters each New Year component in engine::ComponentTypes under a text name, and attaches to some
 * of them operations that pair a name with a member function. Renaming a class or method in code
 * breaks the build here until the type or pointer is updated, but the strings are not checked by
 * the compiler and have to be kept in step by hand.
 */
#include "game/meta/newyear/RegisterNewYearTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/newyear/GameSceneNewYearEventSock.h"
#include "game/meta/newyear/HomeNewYearEvent.h"
#include "game/meta/newyear/NewYearEventDisplayHooks.h"
#include "game/meta/newyear/NewYearEventHome.h"
#include "game/meta/newyear/NewYearEventLevel.h"
#include "game/meta/newyear/NewYearEventSceneHooks.h"
#include "game/meta/newyear/WindowNewYearEvent.h"
#include "game/meta/newyear/WindowNewYearEventItem.h"
#include "game/meta/newyear/WindowNewYearEventPreview.h"
#include "game/meta/newyear/WindowNewYearEventReward.h"

void RegisterNewYearTypes() {
    using Types = engine::ComponentTypes;
    Types::Register<NewYearEventDecor>("NewYearEventDecor");
    Types::Register<NewYearEventJudgement>("NewYearEventJudgement");
    // Heaven and Hell add nothing to NewYearEventCircleDecor, yet each has its own entry; the
    // shared base has none here.
    Types::Register<NewYearEventHeaven>("NewYearEventHeaven");
    Types::Register<NewYearEventHell>("NewYearEventHell");
    Types::Register<NewYearEventSnake>("NewYearEventSnake");
    Types::Register<WindowMinigamesNewYearEvent>("WindowMinigamesNewYearEvent");
    Types::Register<NewYearEventGameSceneUiEquipmentMiteBonus>("NewYearEventGameSceneUiEquipmentMiteBonus");
    Types::Register<NewYearEventGameSceneUiEquipmentToolsSelectorButton>(
        "NewYearEventGameSceneUiEquipmentToolsSelectorButton");
    Types::Register<NewYearEventHome>("NewYearEventHome");
    // Only the authoring step is bound by name. OnLevelStart and OnLevelComplete are reached
    // through the subscriptions made in Start.
    Types::Register<NewYearEventLevel>("NewYearEventLevel")
        .Op("ValidateInEditor", &NewYearEventLevel::ValidateInEditor);
    Types::Register<GameSceneNewYearEventSock>("GameSceneNewYearEventSock")
        .Op("TryUpClick", &GameSceneNewYearEventSock::TryUpClick)
        .Op("TryDownClick", &GameSceneNewYearEventSock::TryDownClick)
        .Op("LateInvoke", &GameSceneNewYearEventSock::LateInvoke);
    Types::Register<HomeNewYearEvent>("HomeNewYearEvent").Op("OnClick", &HomeNewYearEvent::OnClick);
    Types::Register<WindowNewYearEventItem>("WindowNewYearEventItem")
        .Op("OnClickPlay", &WindowNewYearEventItem::OnClickPlay)
        .Op("OnClickTake", &WindowNewYearEventItem::OnClickTake);
    // OnClickClose is bound instead of the plain Close, which would skip the click sound, the
    // UnLocked call and the callback stored by Init.
    Types::Register<WindowNewYearEvent>("WindowNewYearEvent").Op("OnClickClose", &WindowNewYearEvent::OnClickClose);
    // Next is left out because it only redraws the current page; OnClickNext is the one that
    // advances it.
    Types::Register<WindowNewYearEventPreview>("WindowNewYearEventPreview")
        .Op("OnClickNext", &WindowNewYearEventPreview::OnClickNext)
        .Op("OnClickFinish", &WindowNewYearEventPreview::OnClickFinish);
    Types::Register<WindowNewYearEventReward>("WindowNewYearEventReward")
        .Op("OnClick", &WindowNewYearEventReward::OnClick);
}
