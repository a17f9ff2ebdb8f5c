// Models of the older document generation, and the standards that their annotations follow.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIAnnotationStandard);

struct KOVAnnotationStandardDescription {
  KOVString name;
  KOVString parent;
  int version = 0;
  int release = 0;

  bool operator==(const KOVAnnotationStandardDescription&) const = default;
};

class NORVAModel {
 public:
  /// Announces that the model's entities are about to be copied into another container.
  void InitDuplicate() { duplicating_ = true; }
  bool IsDuplicating() const { return duplicating_; }

 private:
  bool duplicating_ = false;
};

class NORVAEntity {
 public:
  /// The model, if there is one, outlives its entities.
  explicit NORVAEntity(KOVAnnotationStandardDescription standard, NORVAModel* model = nullptr)
      : standard_(std::move(standard)), model_(model) {}

  const KOVAnnotationStandardDescription& Standard() const { return standard_; }
  NORVAModel* IsOfModel() const { return model_; }

 private:
  KOVAnnotationStandardDescription standard_;
  NORVAModel* model_;
};

/// Answered by the legacy annotation containers, "Y1AnndCont", each of which follows one standard.
class KOVIAnnotationStandard : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAnnotationStandard, KOVBaseUnknown);

 public:
  /// E_FAIL for an entity that names no standard.
  virtual HRESULT GetStandardOf(const NORVAEntity& entity,
                                KOVAnnotationStandardDescription& standard) const = 0;
  virtual bool HasStandard(const KOVAnnotationStandardDescription& standard) const = 0;
  virtual HRESULT SetStandard(const KOVAnnotationStandardDescription& standard) = 0;
};
