#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/model/MeshFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A textured model in the 2D tree. Its origin sits at the node's position in its parent; one
// model unit is one design unit times the node's scale (and its parents'). It turns by the
// node's 3D rotation (x, then y, then z; z clockwise as in 2D), then by its parents', as a die
// in a tilted container does, is seen through the scene's
// camera, shaded by one light from the upper left, and draws only the faces turned to the eye,
// in its own global draw order over the 2D nodes.
class Sprite3D : public Node {
public:
    // nullptr when the mesh file is missing or damaged, or the texture cannot be loaded.
    static Sprite3D* create(const std::string& meshFile, const std::string& textureFile);
    bool initWithFiles(const std::string& meshFile, const std::string& textureFile);

    size_t getTriangleCount() const { return mesh_ ? mesh_->indices.size() / 3 : 0; }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    std::shared_ptr<const MeshData> mesh_;
    RefPtr<Texture2D> texture_;
    bool convex_ = false;
    // Per frame, kept for their room.
    struct Seen {
        Vec2 at;
        float depth;
        Color4B color;
        bool ok;
    };
    std::vector<Seen> seen_;
    std::vector<std::pair<float, uint32_t>> order_;
    std::vector<TriangleVertex> out_;
};

}  // namespace engine
