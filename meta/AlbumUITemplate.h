#pragma once

class AlbumUI;
class BuildContext;
class GameObject;
class Transform;
struct PosterLook;

// The album screen under `parent`, hidden: a window over a dimmed background that closes it, the
// title, a close button and the vertical list of poster rows.
AlbumUI& BuildAlbumUI(BuildContext& context, Transform& parent);
// A row "UI/AlbumUI/Row": three slots side by side, each with its lock mark and lock background.
GameObject& BuildAlbumRow(BuildContext& context);
// A ballet's album frame "album/Album_<Ballet>": its backdrop "Bg", the border in the ballet's
// colour, the photo window "Mask" with the image "Screenshoot" and the ballet's name.
GameObject& BuildAlbumFrame(BuildContext& context, const PosterLook& look);
// Registers the row template and the five frames.
void RegisterAlbumTemplates();
