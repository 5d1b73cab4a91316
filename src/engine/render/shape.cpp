/*
 * Turns a `Shape` into triangles and works out its bounds. `Tessellate` builds each shape in a
 * mesh of its own: `Tessellator` makes positions and normals in the shape's space, `Dress` adds
 * the surface, and only then is the result carried through the matrix into the caller's mesh.
 * Round kinds trace a contour and hand it to `Revolve`, prisms stretch theirs along z, and boxes
 * are built directly. `Triangle` settles the winding from the normals, so the builders need not
 * care about the order of corners.
 */
#include "engine/render/shape.h"

#include "engine/math/rotation.h"
#include "engine/render/contour.h"

namespace engine {
namespace {

constexpr float kSmallestCoarseShape = 0.05f;  ///< Metres; smaller ones are left out.
constexpr float kThinRadius = 0.05f;           ///< From afar, a rod this thin may as well be square.
constexpr float kBroadRadius = 0.2f;           ///< A shape this broad would be seen to turn into a hexagon.
constexpr int kCloseSides = 4;                 ///< More than a fine shape has.

/// Makes one shape's triangles in its own space, with positions and normals alone.
class Tessellator {
public:
    Tessellator(const Shape& shape, Detail detail, Mesh& mesh) : shape(shape), detail(detail), mesh(mesh) {
        const Vec3 stretch = shape.Scale();
        // The largest stretch decides, so that side and edge counts suit the shape at its widest.
        scale = std::max({stretch.x, stretch.y, stretch.z});
    }

    void Run() {
        switch (shape.kind) {
            case Shape::Kind::Box: Box(); break;
            case Shape::Kind::Sphere: Sphere(); break;
            case Shape::Kind::Capsule: Capsule(); break;
            case Shape::Kind::Cone: Cone(); break;
            case Shape::Kind::Torus: Torus(); break;
            case Shape::Kind::Lathe: Lathe(shape.outline); break;
            case Shape::Kind::Prism: Prism(); break;
        }
    }

private:
    /// Enough that a circle of this radius looks round from where it is usually seen. Always even.
    int SidesFor(float radius) const {
        const float metres = radius * scale;
        // For a radius of 0.25 m this gives 4 + 26 * 0.5 = 17, so 18 sides when fine and 22 when
        // close. A count set by the shape skips the clamp and is only made even.
        const int fine = shape.sides > 0 ? shape.sides : std::clamp(RoundToInt(4 + 26 * std::sqrt(metres)), 8, 48);
        const int even = (fine + 1) / 2 * 2;
        if (detail == Detail::Close) return even + kCloseSides;
        if (detail == Detail::Fine) return even;
        const int halved = (fine / 2 + 1) / 2 * 2;
        // Halving 17 gives 8 sides. The floor matters mostly for counts that were set: 12 sides on
        // a broad shape would halve to 6 and are raised to 8, while a set 6 stays at 6 and so
        // never exceeds the fine count.
        return std::max(halved, metres < kThinRadius ? 4 : metres < kBroadRadius ? 6 : std::min(even, 8));
    }

    /// The pieces in a rounded edge; none leaves it sharp.
    int EdgeSteps() const {
        const float radius = shape.round * scale;
        const int fine = radius <= 0 ? 0 : radius < 0.045f ? 1 : radius < 0.14f ? 2 : 3;
        if (detail == Detail::Close) return fine == 1 ? 2 : fine;
        // Halving in whole numbers turns 3 and 2 pieces into 1, and 1 into none, so small rounded
        // edges go sharp from afar.
        return detail == Detail::Fine ? fine : fine / 2;
    }

    int VertexCount() const { return static_cast<int>(mesh.vertices.size()); }
    void Vertex(Vec3 position, Vec3 normal) { mesh.vertices.push_back({position, normal}); }

    /// Winds it to face the way its normals do, and drops it if it has no area.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
        const Vec3 face = Cross(vb.position - va.position, vc.position - va.position);
        // Rows that shrink to a point, as at a sphere's poles, give such empty triangles; the
        // other half of their quad remains.
        if (SqrLength(face) < 1e-15f) return;
        if (Dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// Joins the vertices from `first` on, which are rows of `columns`.
    void Grid(int first, int columns) {
        // Runs to the end of the mesh, so it must be called before other vertices are added after
        // the rows. The test skips the last column, which has no neighbour: with 3 columns, index
        // 2 gives 3 % 3 = 0.
        for (int i = first; i + columns < VertexCount(); ++i) {
            if ((i - first + 1) % columns != 0) Quad(i, i + 1, i + columns + 1, i + columns);
        }
    }

    /// Fills a contour that lies in the plane of `right` and y.
    void Cap(const Contour& contour, Vec3 origin, Vec3 right, Vec3 normal) {
        std::vector<Vec2> polygon;
        for (const ContourPoint& point : contour) polygon.push_back(point.position);
        // Neighbouring points that coincide, and a last point that closes on the first, would give
        // the polygon edges of no length. The comparison is exact.
        polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
        if (polygon.front() == polygon.back()) polygon.pop_back();
        const int first = VertexCount();
        // The cap gets vertices of its own, since those along the side carry other normals and
        // would shade the flat face as if it were curved.
        for (const Vec2& point : polygon) Vertex(origin + right * point.x + kUp * point.y, normal);
        for (const auto [a, b, c] : Triangulate(polygon)) Triangle(first + a, first + b, first + c);
    }

    void Revolve(const Contour& contour, int sides) {
        // An arc of 90 degrees with 16 sides takes 4 steps. There is one more row than steps, so a
        // full turn ends on a second copy of its first row.
        const int steps = std::max(2, RoundToInt(sides * shape.arc / 360));
        const int first = VertexCount();
        Vec3 out;
        for (int step = 0; step <= steps; ++step) {
            const float angle = Radians(shape.arc) * step / steps;
            out = {std::cos(angle), 0, std::sin(angle)};
            for (const auto& [point, normal] : contour) {
                Vertex(out * point.x + kUp * point.y, out * normal.x + kUp * normal.y);
            }
        }
        Grid(first, static_cast<int>(contour.size()));
        if (shape.arc >= 360) return;
        // A partial turn is open at both ends. After the loop `out` still points along the last
        // row, and its cross product with up faces onwards in the direction of the sweep, out of
        // the solid.
        Cap(contour, {}, kRight, -kForward);
        Cap(contour, {}, out, Cross(out, kUp));
    }

    void Box() {
        if (EdgeSteps() > 0) {
            RoundedBox(EdgeSteps());
        } else {
            SharpBox();
        }
    }

    void SharpBox() {
        const Vec3 half = shape.size / 2.0f;
        // Faces 0 to 2 look along +x, +y and +z, and 3 to 5 the opposite way; face 4 is the
        // bottom, spread over z and x. Each has its own four corners, in two rows for `Grid`, so
        // that normals stay flat.
        for (int face = 0; face < 6; ++face) {
            Vec3 normal, across, up;
            normal[face % 3] = face < 3 ? 1 : -1;
            across[(face + 1) % 3] = up[(face + 2) % 3] = 1;
            const int first = VertexCount();
            for (const Vec3& corner : {-across - up, across - up, up - across, across + up}) {
                Vertex((normal + corner) * half, normal);
            }
            Grid(first, 2);
        }
    }

    /// A ball cut into eighths, which are pulled apart to the corners.
    void RoundedBox(int steps) {
        const Vec3 half = shape.size / 2.0f;
        // Limited on each axis by itself, so a board thinner than twice its rounding gets
        // flattened edges instead of turning inside out.
        const Vec3 radius = glm::min(half, shape.round);
        const int quarter = steps + 1;
        const int columns = 4 * quarter + 1;
        const auto angleAt = [&](int index) {
            // The angle where two quarters meet comes twice: with 2 steps the indices 0 to 5 give
            // 0, 45, 90, 90, 135 and 180 degrees. The twins belong to different corners, and the
            // quads between them become the flat sides and straight edges.
            return (index / quarter + static_cast<float>(index % quarter) / steps) * kPi / 2;
        };
        const int first = VertexCount();
        for (int row = 0; row < 2 * quarter; ++row) {
            const float tilt = angleAt(row);
            for (int column = 0; column < columns; ++column) {
                // The extra last column wraps to quadrant 0 and closes the ring.
                const int quadrant = column / quarter % 4;
                const Vec3 corner(quadrant % 3 == 0 ? 1 : -1, row < quarter ? 1 : -1, quadrant < 2 ? 1 : -1);
                const float turn = angleAt(column);
                const Vec3 normal{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
                Vertex(corner * (half - radius) + normal * radius, normal);
            }
        }
        Grid(first, columns);
        // In the first and last rows all normals point straight up or down, so each quarter
        // shrinks to one point. Those four points are the corners of the flat top or bottom, which
        // `Grid` leaves open.
        for (const int pole : {first, VertexCount() - columns}) {
            Quad(pole, pole + quarter, pole + 2 * quarter, pole + 3 * quarter);
        }
    }

    void Sphere() {
        const int sides = SidesFor((shape.size.x + shape.size.y + shape.size.z) / 6);
        Contour contour;
        AppendArc(contour, {}, 0.5f, -kPi / 2, kPi / 2, sides / 2);
        Revolve(contour, sides);
        // A ball of diameter 1 is stretched into the ellipsoid. Normals are divided by the size,
        // not multiplied, to stay square to the stretched surface. This touches the whole mesh, so
        // it must hold nothing but this shape.
        for (MeshVertex& vertex : mesh.vertices) {
            vertex.position *= shape.size;
            vertex.normal = Normalized(vertex.normal / shape.size);
        }
    }

    void Capsule() {
        const Vec3 half = shape.size / 2.0f;
        const int sides = SidesFor(std::max(half.x, half.z));
        Contour contour;
        // The centres of the round ends lie one radius in from the tips: for a size of {0.2, 1,
        // 0.2} at y = -0.4 and 0.4. The step from one arc's last point to the other's first makes
        // the straight side.
        AppendArc(contour, {0, half.x - half.y}, half.x, -kPi / 2, 0, std::max(1, sides / 4));
        AppendArc(contour, {0, half.y - half.z}, half.z, 0, kPi / 2, std::max(1, sides / 4));
        Revolve(contour, sides);
    }

    void Cone() {
        const Vec3 half = shape.size / 2.0f;
        std::vector<Vec2> outline{{0, -half.y}, {half.x, -half.y}, {half.z, half.y}, {0, half.y}};
        // A pointed end has a radius of 0, which puts two equal points on the axis; one is
        // dropped.
        outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
        Lathe(outline);
    }

    void Torus() {
        Contour contour;
        AppendArc(contour, {shape.size.x / 2, 0}, shape.size.y / 2, 0, 2 * kPi,
                  std::min(SidesFor(shape.size.y / 2), 12));
        // Sine and cosine of a full turn miss the start by a rounding error. An exact copy closes
        // the tube, and lets `Cap` recognise the closing point.
        contour.back() = contour.front();
        Revolve(contour, SidesFor(shape.size.x / 2));
    }

    void Lathe(std::span<const Vec2> outline) {
        // Cones come through here too, with an outline that `shape` doesn't hold, so the widest
        // radius is asked of `LocalBounds`, which answers for both kinds.
        Revolve(TraceContour(outline, Ends::Open, shape.round, EdgeSteps()), SidesFor(shape.LocalBounds().max.x));
    }

    void Prism() {
        // Rounding applies to the corners of the outline only; the rims around the two end faces
        // stay sharp.
        const Contour contour = TraceContour(shape.outline, Ends::Joined, shape.round, 2 * EdgeSteps());
        const float half = shape.size.z / 2;
        const int first = VertexCount();
        for (const float z : {-half, half}) {
            for (const auto& [point, normal] : contour) Vertex({point, z}, {normal, 0});
        }
        Grid(first, static_cast<int>(contour.size()));
        for (const Vec3& normal : {-kForward, kForward}) Cap(contour, normal * half, kRight, normal);
    }

    const Shape& shape;
    Detail detail;
    Mesh& mesh;
    float scale = 0;
};

/// Gives the vertices the shape's surface. The pattern follows the shape's own axes but is measured from the model's
/// origin, so that it runs on across shapes that lie side by side.
void Dress(Mesh& mesh, const Shape& shape) {
    const Surface& surface = shape.surface;
    // Without a colour the vertex is white and its `painted` is 1, which marks it for the
    // renderer's paint.
    const Color color = surface.color.value_or(kWhite);
    const Bytes4 finish = ToBytes({surface.gloss, surface.glow, surface.color ? 0.0f : 1.0f});
    const Vec3 scale = shape.Scale();
    Vec3 origin;
    for (int axis = 0; axis < 3; ++axis) {
        // The shape's place measured along its own axes. Boxes 1 m wide at x = 0 and x = 1 both
        // get 0.5 at the face they share, with a tile of 1 m, so the pattern meets there.
        origin[axis] = Dot(Normalized(Vec3(shape.matrix[axis])), Vec3(shape.matrix[3]));
    }
    // Shade darkens the colour but must not alter how see-through it is, so alpha is put back.
    MeshVertex dressed{.color = ToBytes((color * surface.shade).WithAlpha(color.a)),
                       .accent = ToBytes(surface.accent),
                       .pattern = static_cast<std::uint8_t>(surface.pattern),
                       .gloss = finish[0],
                       .glow = finish[1],
                       .painted = finish[2]};
    for (MeshVertex& vertex : mesh.vertices) {
        dressed.position = vertex.position;
        dressed.normal = vertex.normal;
        // Scaled to metres first, so a stretched shape shows more repeats, not larger ones. Depth
        // uses the tile's measure across.
        dressed.patternPoint = (origin + vertex.position * scale) / Vec3(surface.tile, surface.tile.x);
        vertex = dressed;
    }
}

}  // namespace

Bounds Shape::LocalBounds() const {
    Bounds flat = Bounds::Empty();
    for (const Vec2& point : outline) flat.Include(Vec3(point, 0));
    switch (kind) {
        case Kind::Capsule:
        // The wider end counts for both, and the whole turn is covered even when `arc` is smaller.
        case Kind::Cone: return Bounds::Around({}, {std::max(size.x, size.z), size.y, std::max(size.x, size.z)});
        case Kind::Torus: return Bounds::Around({}, {size.x + size.y, size.y, size.x + size.y});
        case Kind::Lathe: return {{-flat.max.x, flat.min.y, -flat.max.x}, {flat.max.x, flat.max.y, flat.max.x}};
        case Kind::Prism: return {flat.min - kForward * (size.z / 2), flat.max + kForward * (size.z / 2)};
        default: return Bounds::Around({}, size);
    }
}

void Shape::Tessellate(Detail detail, Mesh& mesh) const {
    if (detail == Detail::Coarse && Length(GetBounds().Size()) < kSmallestCoarseShape) return;
    // `Tessellator` and `Dress` rework every vertex they are given, and `mesh` may already hold
    // other shapes.
    Mesh own;
    Tessellator(*this, detail, own).Run();
    Dress(own, *this);
    mesh.Append(own, matrix);
}

}  // namespace engine
