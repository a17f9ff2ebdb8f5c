// Plane geometry. Angles are in radians and turn the x axis towards the y axis.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

struct KOVMathVector2D {
  double x = 0;
  double y = 0;

  double Norm() const { return std::hypot(x, y); }
  double Angle() const { return std::atan2(y, x); }
  double Dot(const KOVMathVector2D& other) const { return x * other.x + y * other.y; }
  double Cross(const KOVMathVector2D& other) const { return x * other.y - y * other.x; }

  KOVMathVector2D operator-() const { return {-x, -y}; }
  KOVMathVector2D operator+(const KOVMathVector2D& other) const {
    return {x + other.x, y + other.y};
  }
  KOVMathVector2D operator-(const KOVMathVector2D& other) const {
    return {x - other.x, y - other.y};
  }
  friend KOVMathVector2D operator*(double factor, const KOVMathVector2D& vector) {
    return {factor * vector.x, factor * vector.y};
  }
  bool operator==(const KOVMathVector2D&) const = default;
};

/// A vector of length 1.
using KOVMathDirection2D = KOVMathVector2D;

inline KOVMathDirection2D KOVDirectionAt(double angle) {
  return {std::cos(angle), std::sin(angle)};
}

struct KOVMathPoint2D {
  double x = 0;
  double y = 0;

  KOVMathPoint2D operator+(const KOVMathVector2D& step) const { return {x + step.x, y + step.y}; }
  KOVMathPoint2D operator-(const KOVMathVector2D& step) const { return {x - step.x, y - step.y}; }
  KOVMathVector2D operator-(const KOVMathPoint2D& from) const { return {x - from.x, y - from.y}; }
  bool operator==(const KOVMathPoint2D&) const = default;
};

struct KOVMathLine2D {
  KOVMathPoint2D origin;
  KOVMathDirection2D direction{1, 0};
};

struct KOVMathAxis2D {
  KOVMathPoint2D origin;
  KOVMathDirection2D u{1, 0};
  KOVMathDirection2D v{0, 1};
};

/// An affine map, given by the images of the two unit vectors and of the origin.
struct KOVMathTransformation2D {
  KOVMathVector2D u{1, 0};
  KOVMathVector2D v{0, 1};
  KOVMathPoint2D origin;

  /// p -> origin + scale * R(angle) * p
  static KOVMathTransformation2D Placement(const KOVMathPoint2D& origin, double angle,
                                           double scale = 1) {
    const KOVMathVector2D u = scale * KOVDirectionAt(angle);
    return {u, {-u.y, u.x}, origin};
  }

  /// The six coefficients are u, v and the origin, in that order.
  static KOVMathTransformation2D FromCoefficients(const double* c) {
    return {{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}};
  }
  std::array<double, 6> Coefficients() const { return {u.x, u.y, v.x, v.y, origin.x, origin.y}; }

  /// Negative when the map mirrors.
  double Determinant() const { return u.Cross(v); }
  /// The factor by which a similarity changes lengths.
  double Scale() const { return std::sqrt(std::abs(Determinant())); }

  /// Needs a determinant other than 0.
  KOVMathTransformation2D Inverse() const {
    const double d = Determinant();
    KOVMathTransformation2D inverse{{v.y / d, -u.y / d}, {-v.x / d, u.x / d}, {}};
    inverse.origin = KOVMathPoint2D{} - inverse * (origin - KOVMathPoint2D{});
    return inverse;
  }

  KOVMathVector2D operator*(const KOVMathVector2D& p) const { return p.x * u + p.y * v; }
  KOVMathPoint2D operator*(const KOVMathPoint2D& p) const { return origin + (p.x * u + p.y * v); }
  /// Applies `first`, then this map.
  KOVMathTransformation2D operator*(const KOVMathTransformation2D& first) const {
    return {*this * first.u, *this * first.v, *this * first.origin};
  }
  bool operator==(const KOVMathTransformation2D&) const = default;
};

/// An upright box; empty until it is grown.
struct KOVMathBox2D {
  double xMin = std::numeric_limits<double>::infinity();
  double yMin = std::numeric_limits<double>::infinity();
  double xMax = -std::numeric_limits<double>::infinity();
  double yMax = -std::numeric_limits<double>::infinity();

  bool IsEmpty() const { return xMin > xMax || yMin > yMax; }
  double Width() const { return xMax - xMin; }
  double Height() const { return yMax - yMin; }
  std::array<KOVMathPoint2D, 4> Corners() const {
    return {{{xMin, yMin}, {xMax, yMin}, {xMax, yMax}, {xMin, yMax}}};
  }

  void Grow(const KOVMathPoint2D& p) { Grow(KOVMathBox2D{p.x, p.y, p.x, p.y}); }
  void Grow(const KOVMathBox2D& box) {
    *this = {std::min(xMin, box.xMin), std::min(yMin, box.yMin), std::max(xMax, box.xMax),
             std::max(yMax, box.yMax)};
  }
};
