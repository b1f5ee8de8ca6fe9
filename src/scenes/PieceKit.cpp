/*
 * Assembles field pieces as coloured children of one root. Children are placed in the root's own
 * space, so moving or scaling the root carries the whole piece along.
 */
#include "scenes/PieceKit.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/SkillPrefabKit.h"

engine::GameObject* PieceKit::Root(const std::string& name) { return engine::GameObject::Create(name); }

engine::GameObject* PieceKit::Part(engine::GameObject& root, engine::PrimitiveType type, const std::string& name,
                                   engine::Color color, engine::Vector3 at, engine::Vector3 scale,
                                   engine::Vector3 euler) {
    engine::GameObject* part = SkillPrefabKit::Shape(&root.transform(), type, name, color, at, scale);
    // Shape takes only place and size, so the turn is set afterwards, about the part's own middle.
    part->transform().localRotation(engine::Quaternion::Euler(euler));
    return part;
}

engine::GameObject* PieceKit::Block(engine::GameObject& root, const std::string& name, engine::Color color,
                                    engine::Vector3 footAt, engine::Vector3 size, float yaw) {
    // Cubes are centred on their position, so the foot is raised by half the height: a foot at 0.6
    // and a height of 0.25 give a centre at 0.725.
    return Part(root, engine::PrimitiveType::Cube, name, color, {footAt.x, footAt.y + size.y / 2.0f, footAt.z}, size,
                {0.0f, yaw, 0.0f});
}

void PieceKit::Solid(engine::GameObject& root, engine::Vector3 centre, engine::Vector3 size) {
    // Every call adds another box to the root; it doesn't resize an earlier one.
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->center(centre);
    box->size(size);
}
