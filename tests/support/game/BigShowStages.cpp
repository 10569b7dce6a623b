/*
 * Brings a show to its late stages and answers what they put on the screen. ShowWithStages only
 * prepares configuration text, to be used before a launch; the rest works on a running show. The
 * stage and screen accessors go through the current BigShowLevel and need it to exist, whereas
 * AnswerEndUntil looks the finale up anew each time and copes with its absence.
 */
#include "support/game/BigShowStages.h"

#include "support/game/BigShowWorld.h"
#include "support/game/LevelEndAnswers.h"
#include "support/TestWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "minigames/bigshow/BigShowDanceState.h"
#include "minigames/bigshow/BigShowDanceUI.h"
#include "minigames/bigshow/BigShowFinalState.h"
#include "minigames/bigshow/BigShowFinalUI.h"
#include "minigames/bigshow/BigShowGiftBoxUI.h"
#include "minigames/bigshow/BigShowLevel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {
constexpr int MaxSkips = 12;
constexpr int ButtonWaitFrames = 600;

// The dynamic_cast turns both a missing state and a state of another class into null, so a test
// gets an exception with a message instead of a bad reference.
template <class S>
S& StateOf(EBigShowType type)
{
    auto* state = dynamic_cast<S*>(BigShowLevel::Instance()->GetState(type).get());
    if (state == nullptr) {
        throw std::logic_error("BigShowStages: the show has no such stage");
    }
    return *state;
}

// A null button fails at once; another gets up to ButtonWaitFrames to appear. The wait matters
// because the tap is aimed at the button's place on the screen.
bool TapWhenShown(TestWorld& world, Button* button)
{
    if (button == nullptr || !world.StepUntil([button] { return LevelEndAnswers::IsOnScreen(button); }, ButtonWaitFrames)) {
        ADD_FAILURE() << "BigShowStages: the gift box's button never showed";
        return false;
    }
    LevelEndAnswers::TapOnScreen(world, button->GetGameObject());
    return true;
}
}  // namespace

std::string BigShowStages::ShowWithStages(int show, const std::vector<EBigShowType>& types)
{
    std::ifstream file(GameContent() / ("resources/GLD/BigShows/BigShowConfigData_" + std::to_string(show) + ".json"));
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(file);
    // Keyed by the stage type's number as text; a later entry of the same type overwrites the
    // earlier one.
    nlohmann::ordered_json byType;
    for (const auto& entry : config["m_showAnimData"]) {
        byType[std::to_string(entry["m_bigShowType"].get<int>())] = entry;
    }
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    // The queue follows the order of `types`, and a type listed twice is queued twice.
    for (const EBigShowType type : types) {
        stages.push_back(byType[std::to_string(static_cast<int>(type))]);
    }
    config["m_showAnimData"] = stages;
    return config.dump();
}

bool BigShowStages::SkipToStage(BigShowWorld& show, EBigShowType type)
{
    // Does nothing when the show is already at that stage. The frame after each NextState lets the
    // show run in its new stage before the next skip, and MaxSkips ends the loop when the type
    // never comes.
    for (int skips = 0; skips < MaxSkips && BigShowWorld::Stage() != type; ++skips) {
        BigShowWorld::Level().NextState();
        show.World().Step();
    }
    return BigShowWorld::Stage() == type;
}

BigShowDanceState& BigShowStages::DanceStage() { return StateOf<BigShowDanceState>(EBigShowType::Dance); }

BigShowDanceUI& BigShowStages::DanceUI() { return *DanceStage().Screen(); }

BigShowFinalState& BigShowStages::FinalStage() { return StateOf<BigShowFinalState>(EBigShowType::Final); }

BigShowGiftBoxUI& BigShowStages::GiftBox() { return *FinalStage().Screen()->m_giftBoxUI; }

bool BigShowStages::TapOpen(TestWorld& world) { return TapWhenShown(world, GiftBox().m_openButton.Get()); }

bool BigShowStages::TapNext(TestWorld& world) { return TapWhenShown(world, GiftBox().m_nextButton.Get()); }

// Alternates between two kinds of answer: LevelEndAnswers handles the popups until a gift-box
// button shows, that button is tapped here, and the popups are awaited again.
bool BigShowStages::AnswerEndUntil(TestWorld& world, const std::function<bool()>& done, int maxFrames)
{
    // Searches inactive children too, so the finale's screen is found before it is shown. Null
    // means that the level, its final root or the screen is absent.
    const auto finaleScreen = []() -> BigShowFinalUI* {
        BigShowLevel* level = BigShowLevel::Instance();
        GameObject* root = level != nullptr ? level->GetRootByShowType(EBigShowType::Final) : nullptr;
        return root != nullptr ? root->GetComponentInChildren<BigShowFinalUI>(true) : nullptr;
    };
    const auto giftButton = [&finaleScreen]() -> Button* {
        BigShowFinalUI* finale = finaleScreen();
        if (finale == nullptr || !finale->m_giftBoxUI) {
            return nullptr;
        }
        // At most one button is returned, with the open button preferred if both are on the
        // screen.
        for (Button* button : {finale->m_giftBoxUI->m_openButton.Get(), finale->m_giftBoxUI->m_nextButton.Get()}) {
            if (LevelEndAnswers::IsOnScreen(button)) {
                return button;
            }
        }
        return nullptr;
    };
    const auto screens = [&finaleScreen]() -> Transform* {
        BigShowFinalUI* finale = finaleScreen();
        return finale != nullptr ? &finale->GetTransform() : nullptr;
    };
    // The deadline is an absolute frame number, so frames spent on popups and on taps count
    // against the same limit. Starting at frame 500 with 3600 allowed, it is 4100; at frame 1500,
    // 2600 are left for the next wait.
    const std::int64_t end = Time::FrameCount() + maxFrames;
    while (Time::FrameCount() < end) {
        const int left = static_cast<int>(end - Time::FrameCount());
        if (!LevelEndAnswers::AnswerUntil(world, screens, [&] { return done() || giftButton() != nullptr; }, left)) {
            return false;
        }
        // Checked before the tap, so a show that has met the condition gets no further input.
        // Otherwise it was a gift-box button that ended the wait.
        if (done()) {
            return true;
        }
        LevelEndAnswers::TapOnScreen(world, giftButton()->GetGameObject());
    }
    // The last tap may have used up the frames and met the condition as well.
    return done();
}
