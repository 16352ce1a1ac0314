/*
 * Remounts the earlier package before the base class removes the folder.
 */
#include "Support/OtherPackage.h"

#include "Engine/Core/Package.h"

OtherPackage::OtherPackage() : m_before(Engine::Package::Folder()) {}

OtherPackage::~OtherPackage() {
    Engine::Package::Mount(m_before);
}

void OtherPackage::Mount() const {
    Engine::Package::Mount(Path());
}
