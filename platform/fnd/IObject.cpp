/*
 * Defines the root class's virtual destructor and default class name.
 */
#include "fnd/IObject.h"

IObject::~IObject() = default;
V_LStringW IObject::ClassName() const { return L"IObject"; }
