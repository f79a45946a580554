/*
 * Loads a mesh with its texture and draws it as 2D triangles computed on the CPU. Each draw turns,
 * scales, lights and projects the vertices into seen_, picks the visible faces into order_, and
 * expands those into out_ for the renderer. The three buffers are members so that their memory is
 * reused between frames. Whether the faces need sorting is settled once at load, by isConvex().
 */
#include "engine/model/Sprite3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/model/Camera.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Towards the viewer, from the upper left.
constexpr float kLight[3] = {-0.40f, 0.55f, 0.73f};
constexpr float kAmbient = 0.55f;

struct Matrix3 {
    float m[3][3];
    void apply(float x, float y, float z, float out[3]) const {
        for (int r = 0; r < 3; ++r) out[r] = m[r][0] * x + m[r][1] * y + m[r][2] * z;
    }
};

// The product applies b first, then a; the order of arguments matters wherever turns are combined.
Matrix3 multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

// x first, then y, then z; z clockwise on the screen like a 2D rotation.
Matrix3 rotation(const Vec3& degrees) {
    const float k = static_cast<float>(std::numbers::pi) / 180;
    const float cx = std::cos(degrees.x * k), sx = std::sin(degrees.x * k);
    const float cy = std::cos(degrees.y * k), sy = std::sin(degrees.y * k);
    // The angle is negated because y points up here: at 90 degrees sz is -1 and the point (1, 0)
    // goes to (0, -1), a clockwise turn.
    const float cz = std::cos(-degrees.z * k), sz = std::sin(-degrees.z * k);
    const Matrix3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    const Matrix3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    const Matrix3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    return multiply(rz, multiply(ry, rx));
}

// Whether every vertex lies on or behind every face's plane, but for a fold too slight to see
// (a fiftieth of the model's size, as a bent grid of flat cells has).
bool isConvex(const MeshData& m) {
    const auto& v = m.vertices;
    float extent = 0;
    for (const MeshVertex& p : v) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    // A model whose largest coordinate, measured from its origin, is 50 may have vertices up to 1
    // unit in front of a face.
    const float slack = extent * 2e-2f;
    // Compares each face with each vertex, a cost that grows with their product, so it belongs in
    // loading and not in draw().
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const MeshVertex &a = v[m.indices[t]], &b = v[m.indices[t + 1]], &c = v[m.indices[t + 2]];
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const float wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
        const float nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A triangle without area has no plane, and dividing by its zero length would spoil the
        // test.
        if (len == 0) continue;
        for (const MeshVertex& p : v)
            if ((nx * (p.x - a.x) + ny * (p.y - a.y) + nz * (p.z - a.z)) / len > slack) return false;
    }
    return true;
}

// Adding 0.5 rounds to the nearest value: 101 * 0.55 = 55.55 becomes 56. Clamping first keeps the
// sum at 255.5 or less, which still fits the byte.
uint8_t scaled(uint8_t c, float k) { return static_cast<uint8_t>(std::clamp(c * k, 0.0f, 255.0f) + 0.5f); }

}  // namespace

Sprite3D* Sprite3D::create(const std::string& meshFile, const std::string& textureFile) {
    return createWith<Sprite3D>([&](Sprite3D* s) { return s->initWithFiles(meshFile, textureFile); });
}

bool Sprite3D::initWithFiles(const std::string& meshFile, const std::string& textureFile) {
    const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(meshFile);
    auto mesh = std::make_shared<MeshData>();
    // Data shorter than a header is refused here as well, so an empty read ends in this message.
    if (!parseMeshFile(bytes.data(), bytes.size(), *mesh)) {
        std::fprintf(stderr, "peaks: cannot read the model %s\n", meshFile.c_str());
        return false;
    }
    Texture2D* tex = TextureCache::getInstance()->addImage(textureFile);
    if (!tex) {
        std::fprintf(stderr, "peaks: cannot load the model texture %s\n", textureFile.c_str());
        return false;
    }
    // Must run before the move below empties the local pointer. The members are set only once both
    // files have loaded.
    convex_ = isConvex(*mesh);
    mesh_ = std::move(mesh);
    texture_.reset(tex);
    return true;
}

void Sprite3D::draw(Renderer* renderer, const AffineTransform&) {
    if (!mesh_ || !texture_ || !renderer) return;
    const Camera* camera = Camera::findDefaultCamera(getScene());
    // A scene without a default camera is drawn with the unmoved view, and none is created just
    // for drawing.
    const Camera::View view = camera ? camera->getView() : Camera::defaultView();
    const AffineTransform parent = parent_ ? parent_->getNodeToWorldTransform() : AffineTransform::IDENTITY;
    // Only the model's origin goes through the parents' 2D transform; the vertices are placed
    // around it with r and the scales.
    const Vec2 origin = parent.apply(position_);
    // The parents' turns and scales carry the model whole; their flat 2D folding does not.
    Matrix3 r = rotation(getRotation3D());
    float scale = 1;
    for (const Node* p = parent_; p; p = p->getParent()) {
        const Vec3 turn = p->getRotation3D();
        // Going outwards, each parent's turn is multiplied on the left and so applies after those
        // inside it.
        if (turn.x != 0 || turn.y != 0 || turn.z != 0) r = multiply(rotation(turn), r);
        scale *= p->getScaleX();
    }
    // Depth has no scale of its own and follows the x scale; the parents contribute their x scale
    // on all axes.
    const float sx = scaleX_ * scale, sy = scaleY_ * scale, sz = scaleX_ * scale;
    const Color3B& tint = getDisplayedColor();
    const uint8_t alpha = getDisplayedOpacity();
    const float tw = static_cast<float>(texture_->getPixelsWide()), th = static_cast<float>(texture_->getPixelsHigh());

    const std::vector<MeshVertex>& vs = mesh_->vertices;
    seen_.resize(vs.size());
    for (size_t i = 0; i < vs.size(); ++i) {
        const MeshVertex& v = vs[i];
        float p[3], n[3];
        r.apply(v.x * sx, v.y * sy, v.z * sz, p);
        // Normals are turned but not scaled, so resizing the model does not change its brightness.
        r.apply(v.nx, v.ny, v.nz, n);
        Seen& s = seen_[i];
        // The model's own z is added to a base of 0, so its origin lies on the design plane. ok is
        // false for a vertex less than 1 unit ahead of the eye.
        s.ok = view.project({origin.x + p[0], origin.y + p[1], p[2]}, s.at, s.depth);
        const float lit = kAmbient + (1 - kAmbient) * std::max(0.0f, n[0] * kLight[0] + n[1] * kLight[1] + n[2] * kLight[2]);
        s.color = Color4B(scaled(tint.r, lit), scaled(tint.g, lit), scaled(tint.b, lit), alpha);
    }
    // Faces turned to the eye (counter-clockwise on the surface), far ones first.
    const std::vector<uint16_t>& idx = mesh_->indices;
    order_.clear();
    for (uint32_t t = 0; t + 2 < idx.size(); t += 3) {
        const Seen &a = seen_[idx[t]], &b = seen_[idx[t + 1]], &c = seen_[idx[t + 2]];
        // A triangle with any vertex too near the eye is dropped whole, as its projected corner
        // would be meaningless.
        if (!a.ok || !b.ok || !c.ok) continue;
        const Vec2 e1 = b.at - a.at, e2 = c.at - a.at;
        // Twice the signed area on the surface. (0, 0), (10, 0), (0, 10) gives 100 and is kept;
        // the reverse order gives -100 and is dropped, as is a face seen edge-on with 0.
        if (e1.x * e2.y - e1.y * e2.x <= 0) continue;
        // The sum of the three depths sorts the same as their average and saves a division. t is
        // the position of the face's first index.
        order_.emplace_back(a.depth + b.depth + c.depth, t);
    }
    // The faces of a convex model turned to the eye never cover each other.
    if (!convex_)
        std::sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    out_.clear();
    for (const auto& [depth, t] : order_)
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& v = vs[idx[t + k]];
            const Seen& s = seen_[idx[t + k]];
            // Texture coordinates go from fractions to pixels: u = 0.5 on a texture 256 wide
            // becomes 128.
            out_.push_back({s.at, Vec2(v.u * tw, v.v * th), s.color});
        }
    // The triangles are handed over in the order of order_, so for a model that is not convex
    // nearer faces come after farther ones.
    renderer->drawTriangles(out_.data(), out_.size(), texture_.get(), globalZ_);
}

}  // namespace engine
