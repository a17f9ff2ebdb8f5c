#pragma once

#include "KOVDFTDataInitParam.h"
#include "KOVPLMCreation.h"

/// Creates drawings in the product data: representations whose document is a "KOVDrawing".
///
/// A missing argument answers E_UNEXPECTED, and E_FAIL says that no representation resulted. One
/// whose drawing could not be given its first content is not handed out, but is not removed either.
class KOV_EXPORT KOVDrwRepRefFactory {
 public:
  /// The type is "Drawing" when none is given. The representation has "V_nature" and "V_usage",
  /// then the extra attributes.
  static HRESULT InstantiateDrawingRepFromType(
      const KOVIAdpEnvironment_var& environment, const KOVIType_var& type,
      const KOVBRExtraParameters* extraParameters, const KOVDFTDataInitParam& content,
      KOVIQntObject_var& representation,
      const KOVListValKOVIQntParm_var* extraAttributes = nullptr);
  /// The representation has the proxy's attributes and "V_usage".
  static HRESULT InstantiateDrawingRepFromProxy(const KOVIAdpEnvironment_var& environment,
                                                const KOVIQntObject_var& proxy,
                                                const KOVDFTDataInitParam& content,
                                                KOVIQntObject_var& representation);

  /// The same two, for a representation that belongs to `father` alone.
  static HRESULT InstantiateAggregatedDrawingRepFromType(
      const KOVIAdpEnvironment_var& environment, const KOVBaseUnknown_var& father,
      const KOVIType_var& type, const KOVBRExtraParameters* extraParameters,
      const KOVDFTDataInitParam& content, KOVIQntObject_var& representation);
  static HRESULT InstantiateAggregatedDrawingRepFromProxy(const KOVIAdpEnvironment_var& environment,
                                                          const KOVBaseUnknown_var& father,
                                                          const KOVIQntObject_var& proxy,
                                                          const KOVDFTDataInitParam& content,
                                                          KOVIQntObject_var& representation);

  /// Puts an instance of a stand-alone representation under `father`.
  static HRESULT InstantiateDrawingRepInstance(const KOVIQntObject_var& father,
                                               const KOVIQntObject_var& reference,
                                               KOVIQntObject_var& instance);
};
