/*
 * Keeps a table from names to factories and builds object trees from it. The Instantiate that
 * takes a position calls the other one, which looks up the factory, runs it and renames the root.
 * Its own ConstructionScope is still open when the inner one closes, so the root can be placed in
 * between.
 */
#include "engine/scene/Templates.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// The table is built on first use, so Register works even during static initialisation.
std::map<std::string, Templates::Factory>& Templates::Registry() {
  static std::map<std::string, Factory> registry;
  return registry;
}

// A name registered twice keeps the later factory.
void Templates::Register(const std::string& name, Factory factory) { Registry()[name] = std::move(factory); }

bool Templates::Exists(const std::string& name) { return Registry().count(name) > 0; }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("Template '" + name + "' not found");
    return nullptr;
  }
  ConstructionScope scope;
  GameObject* root = it->second(parent);
  if (root) root->SetName(root->Name() + "(Clone)");
  return root;
}

GameObject* Templates::Instantiate(const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent) {
  ConstructionScope scope;  // placed before it wakes, as Awake expects to see its final place
  GameObject* root = Instantiate(name, parent);
  if (root) root->GetTransform().SetPositionAndRotation(position, rotation);
  return root;
}

}  // namespace engine
