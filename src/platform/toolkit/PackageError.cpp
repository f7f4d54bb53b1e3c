/*
 * Builds the message of a package failure and keeps the names of the package, item and field for
 * callers.
 */
#include "platform/toolkit/PackageError.h"

namespace Toolkit {
namespace {

std::string Describe(const std::string& package, const std::string& item, const std::string& field,
                     const std::string& problem) {
    std::string text = "ui package '" + package + "'";
    if (!item.empty()) text += ", item '" + item + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    return text + ": " + problem;
}

}  // namespace

// The base class is initialised first, so Describe reads the three strings before they are moved
// into the fields.
PackageError::PackageError(std::string package, std::string item, std::string field,
                           const std::string& problem)
    : std::runtime_error(Describe(package, item, field, problem)),
      package_(std::move(package)),
      item_(std::move(item)),
      field_(std::move(field)) {}

}  // namespace Toolkit
