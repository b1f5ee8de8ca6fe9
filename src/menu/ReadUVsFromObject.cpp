/*
 * Copies the x and y of each vertex position into uvis once at start, dropping z, and logs every
 * pair.
 */
#include "menu/ReadUVsFromObject.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/text/NumberText.h"

void ReadUVsFromObject::Start() {
    auto* filter = GetComponent<engine::MeshFilter>();
    // Without a filter or a mesh it only warns, leaving uvis as it was.
    if (filter == nullptr || !filter->sharedMesh()) {
        engine::Log::Warning("ReadUVsFromObject on " + gameObject().name() + " finds no mesh to read");
        return;
    }
    const engine::Mesh& mesh = *filter->sharedMesh();
    engine::Log::Info("Uv's count = " + std::to_string(mesh.vertexCount()));
    // Cleared first, so another Start call would replace the pairs, not append to them.
    uvis.clear();
    for (const engine::Vector3& vertex : mesh.vertices()) {
        engine::Log::Info("Vector2( " + engine::NumberText::Shortest(vertex.x) + ", " +
                          engine::NumberText::Shortest(vertex.y) + ")");
        uvis.push_back({vertex.x, vertex.y});
    }
}
