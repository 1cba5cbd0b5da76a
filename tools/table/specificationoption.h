#pragma once

// balkosbor-table --specification FILE: the steel specification of a profile list file as
// CSV. Its own option, read before the others (specification.cpp).

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace table {

// The usage lines of the option, to follow usage().
std::string_view specificationUsage();

// When args ask for a specification ("--specification FILE" or "--specification=FILE", and
// nothing else), writes it to out and returns the exit status: 0 written, 1 the output could
// not be written, 2 a bad command line or a list file that cannot be read (its reader's
// message on err). Otherwise nullopt, having done nothing.
//
// The CSV (UTF-8, ",", dot decimals, a field quoted only when it needs to be) has the
// columns kind,profile,steel,size, one per construction group in the list's order (its
// name as the caption), then total; kind is row, grade_total («Итого»), standard_total
// («Всего профиля»), total («Всего масса металла») or grade (a row of «В том числе по
// маркам»); masses in tonnes to 3 decimals, empty where a group has none (a total that
// misses a position of unknown mass is marked as profilelist::massText() says).
std::optional<int> runSpecification(std::span<const std::string_view> args,
                                    const std::function<std::shared_ptr<const catalogue::Catalogue>()> &store,
                                    std::ostream &out, std::ostream &err);

} // namespace table
