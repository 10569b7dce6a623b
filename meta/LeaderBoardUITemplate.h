#pragma once

class BuildContext;
class GameObject;

// The template "UI/LeaderBoardUI": the popup with its title, a column of six bars 100 apart, the
// player's bar, the gift bar and the close buttons.
GameObject& BuildLeaderBoardUI(BuildContext& context);
