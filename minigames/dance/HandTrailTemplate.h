#pragma once

class BuildContext;
class GameObject;

// The hand-trail template: its model (a trail and a sparkle system) with the component that shows
// and hides them.
GameObject& BuildHandTrail(BuildContext& context);
