#pragma once

#include <map>
#include <string>

#include "shop/cards/shop_item_view.h"

namespace Game::Shop {

// Values of a localised label's parameters by name.
using LabelParams = std::map<std::string, std::string, std::less<>>;

// The term's translation, or the term itself when it has none.
std::string TranslatedOrTerm(const Translate& translate, const std::string& term);

// `text` with each "{[NAME]}" replaced by the value of the parameter NAME;
// placeholders of other names stay as they are.
std::string WithParams(const std::string& text, const LabelParams& params);

}  // namespace Game::Shop
