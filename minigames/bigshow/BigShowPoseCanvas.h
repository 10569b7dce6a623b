#pragma once

class BuildContext;
class Transform;

// The pose stage's objects under the Pose root: the thumbnail camera far off stage holding
// "PoseRoot", and the pose screen "UI" with the thumbnail panel, the match bar, the confirm button
// and the rewarded skip.
void BuildBigShowPoseStage(BuildContext& context, Transform& root);
