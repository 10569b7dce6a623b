#pragma once

class BuildContext;

// A lit stage (floor, back curtain, spot) with the dancer model in a pose and a main camera
// framing her, so the window and headless screenshots show a scene.
void BuildPreviewStage(BuildContext& context);
