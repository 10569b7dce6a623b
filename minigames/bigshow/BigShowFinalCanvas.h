#pragma once

class BigShowFinalUI;
class BuildContext;
class Transform;

// The finale's screen under the Final root: the skip button and the gift box (hidden until the
// finale opens it).
BigShowFinalUI& BuildBigShowFinalCanvas(BuildContext& context, Transform& finalRoot);
