/*
 * Ties element names in UI documents to factories for default-constructed elements.
 */
#pragma once

#include "engine/ui/ui_document_reader.h"
#include "ui/designsystem/badge.h"
#include "ui/designsystem/safe_area_container.h"
#include "ui/designsystem/section.h"

namespace ui::designsystem {

// Lets documents name "Badge", "Section" and "SafeAreaContainer".
inline void RegisterDesignSystemElements(engine::UIDocumentReader& reader) {
  reader.Register("Badge", [] { return std::make_unique<Badge>(); });
  reader.Register("Section", [] { return std::make_unique<Section>(); });
  // The default constructor looks up engine::Screen in the current PlayerLoop when the factory
  // runs, not at registration.
  reader.Register("SafeAreaContainer", [] { return std::make_unique<SafeAreaContainer>(); });
}

}  // namespace ui::designsystem
