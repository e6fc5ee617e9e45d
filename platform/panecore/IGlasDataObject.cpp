#include "panecore/IGlasDataObject.h"

IGlasDataObject::~IGlasDataObject() = default;

V_LStringW IGlasDataObject::ClassName() const { return L"IGlasDataObject"; }
