// How an element looks. A feature has these properties when its startup derives from
// "GraphicFeature", as those of sketches and their geometry do.
#pragma once

#include <optional>

#include "KOVPathElement.h"

KOV_HANDLES(KOVIVisProperties);

enum class KOVVisPropertyKind {
  Color = 0,
  Opacity = 1,
  Symbol = 2,
  LineType = 3,
  Width = 4,
  Inheritance = 5,
  Layer = 6,
  Show = 7,
  Pick = 8,
  LowInt = 9,
  RenderingStyle = 10,
  Effect = 11,
  All = 12,
};

/// The part of an element that a property is meant for. An element of this host has one set of
/// properties, which serves all its parts.
enum class KOVVisGeometryKind { Global = 0, Area = 1, Edge = 2, Line = 3, Point = 4, Assembly = 5 };

/// Only `Shown` is drawn.
enum class KOVShowMode { Shown = 0, Hidden = 1, Free = 2, Suppressed = 3 };

struct KOVColor {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  bool operator==(const KOVColor&) const = default;
};

class KOVUuid {
 public:
  KOVUuid() = default;
  explicit KOVUuid(std::string_view text) : text_(text) {}
  const KOVString& Text() const { return text_; }
  bool operator==(const KOVUuid&) const = default;

 private:
  KOVString text_;
};

/// Properties, each valued or not: `KOVVisPropertiesValues{.color = KOVColor{255, 0, 0}}`.
struct KOVVisPropertiesValues {
  std::optional<KOVColor> color;
  /// From 0, invisible, to 255.
  std::optional<int> opacity;
  std::optional<int> symbol;
  /// 1 is solid, 2 dotted, 3 dashed, 4 dash and dot, 5 dash and two dots, 6 and 7 short dashes.
  std::optional<int> lineType;
  /// A thickness number, see KOVWidthOfThickness.
  std::optional<int> width;
  /// Whether the element imposes its colour on all that it shows.
  std::optional<bool> inheritance;
  std::optional<unsigned> layer;
  std::optional<KOVShowMode> show;
  std::optional<int> pick;
  std::optional<int> lowInt;
  std::optional<int> renderingStyle;
  std::optional<KOVUuid> effect;

  bool operator==(const KOVVisPropertiesValues&) const = default;
};

/// The width in millimetres of paper that a thickness number, counted from 1, stands for.
double KOVWidthOfThickness(int thickness);
/// The thickness number whose width is nearest.
int KOVThicknessOfWidth(double width);

class KOVIVisProperties : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIVisProperties, KOVBaseUnknown);

 public:
  /// Values the properties of that kind. A colour, opacity, line type, width, inheritance, layer or
  /// show mode that was never set reads as its default.
  virtual HRESULT GetVisProperties(KOVVisPropertiesValues& values,
                                   KOVVisPropertyKind kind = KOVVisPropertyKind::All,
                                   KOVVisGeometryKind geometry = KOVVisGeometryKind::Global) = 0;
  /// Stores those properties of that kind that are valued.
  virtual HRESULT SetVisProperties(const KOVVisPropertiesValues& values,
                                   KOVVisPropertyKind kind = KOVVisPropertyKind::All,
                                   KOVVisGeometryKind geometry = KOVVisGeometryKind::Global) = 0;

  /// S_OK or S_FALSE.
  virtual HRESULT HasGeometryKind(KOVVisGeometryKind geometry) = 0;
  virtual HRESULT GetGeometryKind(KOVVisGeometryKind& geometry) = 0;
};
