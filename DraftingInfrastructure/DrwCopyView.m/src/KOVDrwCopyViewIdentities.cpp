/*
 * Defines the identifiers by which three copy-view interfaces are queried; constinit guarantees
 * that they are set before any dynamic initialization runs.
 */
#include "KOVIDrwCopyViewClippingPriv.h"
#include "KOVIDrwCopyViewLayerProperty.h"
#include "KOVIDrwSubSketchWithLinkPriv.h"

constinit const IID IID_KOVIDrwSubSketchWithLinkPriv =
    IID::Parse("5E68D808-818B-4D65-9F21-3575E8845102");
constinit const IID IID_KOVIDrwCopyViewClippingPriv =
    IID::Parse("78192ABD-8FC3-443D-B479-DD2D1BEEE7F6");
constinit const IID IID_KOVIDrwCopyViewLayerProperty =
    IID::Parse("7A724CD6-FFCF-4AA6-A41C-486C56463050");
