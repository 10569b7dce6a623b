#pragma once
#include "services/config/ConfigAssetEnums.h"

#include <functional>
#include <string>
#include <vector>

class BigShowDanceState;
class BigShowDanceUI;
class BigShowFinalState;
class BigShowGiftBoxUI;
class BigShowWorld;
class TestWorld;

// The later stages of a started show, reached and answered the way its tests need them.
namespace BigShowStages {

// The shipped configuration of show `show` (BigShowConfigData_<show>) with its stage queue replaced
// by `types`, each the show's own entry of that type (its last one when it has several).
[[nodiscard]] std::string ShowWithStages(int show, const std::vector<EBigShowType>& types);
// Moves the show on, stage by stage, as if each stage before the `type` one had ended; false
// when no stage of that type comes.
bool SkipToStage(BigShowWorld& show, EBigShowType type);
[[nodiscard]] BigShowDanceState& DanceStage();
[[nodiscard]] BigShowDanceUI& DanceUI();
[[nodiscard]] BigShowFinalState& FinalStage();
[[nodiscard]] BigShowGiftBoxUI& GiftBox();
// Taps the gift box's open button, or its next button, once it shows; false when it never does.
bool TapOpen(TestWorld& world);
bool TapNext(TestWorld& world);
// Answers the popups of the show's end the plain way (the storyline card, the board, the reward
// popup), taking every gift-box page, and steps until `done`; false on timeout.
bool AnswerEndUntil(TestWorld& world, const std::function<bool()>& done, int maxFrames = 3600);

}  // namespace BigShowStages
