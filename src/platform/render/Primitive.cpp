/*
 * Builds an object that shows a primitive: the filter receives the mesh, and the renderer a
 * material newly created from the colour.
 */
#include "platform/render/Primitive.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Color color) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<MeshFilter>(Mesh::Primitive(type));
    object->AddComponent<MeshRenderer>()->sharedMaterial(Material::Create(color));
    return object;
}

}  // namespace engine
