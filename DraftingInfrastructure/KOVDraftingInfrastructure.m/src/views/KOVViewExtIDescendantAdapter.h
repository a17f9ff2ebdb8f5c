#pragma once

#include <vector>

#include "KOVSpecObject.h"

/// The operations of KOVIDescendants, over the feature list of a view.
class KOVViewExtIDescendantAdapter : public KOVBaseUnknown {
  KOV_CLASS(KOVViewExtIDescendantAdapter, KOVBaseUnknown, Component, "KOVNULL");

 public:
  void Append(const KOVISpecObject_var& child);
  void Prepend(const KOVISpecObject_var& child);
  void AddChild(const KOVISpecObject_var& child, int position);
  void RemoveChild(const KOVISpecObject_var& child);
  int GetPosition(const KOVISpecObject_var& child);
  /// The children of a view keep their order.
  void ChangePosition(const KOVISpecObject_var& /*child*/, int /*position*/) {}
  KOVISpecObject_var GetChildAtPosition(int position);
  int GetNumberOfChildren();
  void GetDirectChildren(const char* type, KOVListValKOVISpecObject_var& children);
  /// Begins with the view itself, when that is of the type.
  void GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children);

  struct Searched;

 protected:
  /// Whether `GetAllChildren` searches through a child that does not list its own descendants.
  virtual bool CanScanChild(const KOVISpecObject_var& child) = 0;

 private:
  KOVISpecAttrAccess_var Attributes() const { return GetImpl(); }
  /// Lists `entered` if it is of the type, and puts it on the stack to be searched by the rules of
  /// this view.
  void Enter(std::vector<Searched>& stack, const KOVISpecObject_var& entered, const char* type,
             KOVListValKOVISpecObject_var& found);
  static void Scan(std::vector<Searched>& stack, const char* type,
                   KOVListValKOVISpecObject_var& found);
};
