#pragma once
#include <functional>
#include <string_view>

class BuildContext;
class GameObject;

// Registers the stage environments that carry game components: the model file
// "environments/<name>_model" with a mirror added on its child "Mirror", under "environments/<name>".
// Names the floors' layer "Ground", which the dancer's fall listens for.
void RegisterEnvironmentTemplates();

// Makes the environment "environments/<name>" carry what a scene adds to it (the shows' stage
// light): `decorate` runs on every copy once it is built, after its mirror when it has one.
// Registering again replaces the decoration.
void RegisterDecoratedEnvironment(std::string_view name, std::function<void(BuildContext&, GameObject&)> decorate);
