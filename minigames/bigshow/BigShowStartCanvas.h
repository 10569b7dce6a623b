#pragma once

class BuildContext;
class Transform;

// The start screen under the Start root: the show's title and its start button.
void BuildBigShowStartCanvas(BuildContext& context, Transform& root, const char* title);
