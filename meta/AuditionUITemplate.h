#pragma once

class BuildContext;
class GameObject;

// The template "UI/AuditionUI": a title over the top of the screen and, below the dancer, the three
// outfit cards with their selection marks and the Next button.
GameObject& BuildAuditionUI(BuildContext& context);
