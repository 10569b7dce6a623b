#pragma once

class BuildContext;
class GameObject;
class PhotoshootPosterUI;
class PhotoshootRewardUI;
class Transform;
struct PosterLook;

// The poster panel under `parent`, stretched over it and hidden: the holder of the poster and its
// fireworks, and the keep and retake buttons (hidden until the photo is shown).
PhotoshootPosterUI& BuildPhotoshootPosterUI(BuildContext& context, Transform& parent);
// The reward popup under `parent`, hidden: the dancer's picture, the offer, the video button and
// the refusal button over a dimmed background.
PhotoshootRewardUI& BuildPhotoshootRewardUI(BuildContext& context, Transform& parent);
// A ballet's poster "album/Poster_<Ballet>": the backdrop "Bg", the photo "Screenshoot" in its
// frame and the ballet's "Title".
GameObject& BuildPhotoshootPoster(BuildContext& context, const PosterLook& look);
// Registers the five posters and the render layer the dancer is put on for her photos.
void RegisterPhotoshootPosterContent();
