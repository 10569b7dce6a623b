#pragma once
#include <string>

class BuildContext;
class Transform;

// Where a stage root takes a screen built elsewhere: the template registered under the path is
// placed under the root; until one is registered the root holds an empty "UI" object.
namespace BigShowStageSlot {
inline const std::string DanceScreen = "bigshow/DanceScreen";
inline const std::string FinalScreen = "bigshow/FinalScreen";
}  // namespace BigShowStageSlot

void BuildBigShowStageSlot(BuildContext& context, Transform& root, const std::string& templatePath);
