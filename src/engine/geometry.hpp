/*
 * Rectangles are half-open: the left and top edges belong to them, the right and bottom ones
 * don't, so neighbours sharing an edge never both contain a point on it. Transforms compose right
 * to left, the right operand acting first, so a chain of them can be multiplied into one and
 * applied once.
 */
#pragma once
// Plane geometry in design units: points, rectangles and 2D affine transforms.
#include <algorithm>
#include <cmath>

namespace lv {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect intersection(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rects that only touch give zero size, so empty() tells that there was no overlap.
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{l, t, 0, 0};
    }
    Rect united(const Rect& o) const {
        // An empty rect adds nothing, not even its position; otherwise a default one would stretch
        // the union to the origin.
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine fromParts(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Scale first, then rotate, then move: scaleX 2 with 90 degrees takes (1, 0) to (0, 2)
        // plus (x, y).
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    Affine inverted() const {
        double det = determinant();
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation goes back through the inverse linear part: scale 2 with tx 10 gives ia
        // 0.5 and a new tx of -5, so 10 maps back to 0.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect applyToRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        // Rotation can make any corner the outermost, so all four are compared.
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace lv
