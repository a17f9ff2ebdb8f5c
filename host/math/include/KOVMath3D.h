// Geometry in space.
#pragma once

#include "KOVMath2D.h"

struct KOVMathVector {
  double x = 0;
  double y = 0;
  double z = 0;

  double Dot(const KOVMathVector& o) const { return x * o.x + y * o.y + z * o.z; }
  KOVMathVector Cross(const KOVMathVector& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  double Norm() const { return std::sqrt(Dot(*this)); }

  KOVMathVector operator+(const KOVMathVector& o) const { return {x + o.x, y + o.y, z + o.z}; }
  friend KOVMathVector operator*(double factor, const KOVMathVector& v) {
    return {factor * v.x, factor * v.y, factor * v.z};
  }
  bool operator==(const KOVMathVector&) const = default;
};

struct KOVMathPoint {
  double x = 0;
  double y = 0;
  double z = 0;

  KOVMathPoint operator+(const KOVMathVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  KOVMathVector operator-(const KOVMathPoint& o) const { return {x - o.x, y - o.y, z - o.z}; }
  bool operator==(const KOVMathPoint&) const = default;
};

/// A plane with its own coordinates: an origin and two orthogonal directions of length 1.
struct KOVMathPlane {
  KOVMathPoint origin;
  KOVMathVector u{1, 0, 0};
  KOVMathVector v{0, 1, 0};

  KOVMathVector Normal() const { return u.Cross(v); }
  KOVMathPoint2D Project(const KOVMathPoint& p) const {
    return {u.Dot(p - origin), v.Dot(p - origin)};
  }
  bool operator==(const KOVMathPlane&) const = default;
};

/// An affine map, given by the images of the three unit vectors and of the origin.
struct KOVMathTransformation {
  KOVMathVector u{1, 0, 0};
  KOVMathVector v{0, 1, 0};
  KOVMathVector w{0, 0, 1};
  KOVMathPoint origin;

  KOVMathVector operator*(const KOVMathVector& p) const { return p.x * u + p.y * v + p.z * w; }
  KOVMathPoint operator*(const KOVMathPoint& p) const {
    return origin + *this * (p - KOVMathPoint{});
  }
  /// Applies `first`, then this map.
  KOVMathTransformation operator*(const KOVMathTransformation& first) const {
    return {*this * first.u, *this * first.v, *this * first.w, *this * first.origin};
  }
  bool operator==(const KOVMathTransformation&) const = default;
};
