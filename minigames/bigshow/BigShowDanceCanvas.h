#pragma once

class BigShowDanceUI;
class BuildContext;
class Transform;

// The show's dance screen under the Dance root: the shared dance screen and the fail panel.
BigShowDanceUI& BuildBigShowDanceCanvas(BuildContext& context, Transform& danceRoot);
