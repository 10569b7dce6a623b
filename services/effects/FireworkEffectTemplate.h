#pragma once

class BuildContext;
class GameObject;

// The template "album/FireworkEffect": stretched over the interface element it is made under, a
// white flash over the whole area, the camera-flash glow and five coloured fireworks spread over
// it, all drawn in its canvas.
GameObject& BuildFireworkEffect(BuildContext& context);
