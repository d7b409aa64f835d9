#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/singleton.h"
#include "platform/base/xml.h"
#include "platform/toolkit/component.h"

namespace cabinet::tk {

/// One component's description.
struct PackageItem {
  std::string package;
  std::string name;
  XmlNode xml;

  /// Logs an error that names the file and the element's line.
  void Report(const XmlNode& element, std::string_view problem) const;
};

/// The UI packages, each a folder of the resources (see docs/packages.md), and the classes that
/// their components are made as. A package that is referred to is added from "UI/" by itself.
class Packages : public Singleton<Packages> {
 public:
  /// Loads the palette, "UI/Palette.xml".
  Packages();

  /// Adds the package at a resource path, "UI/Common", under its last name. A missing folder is
  /// logged, and gives false.
  bool Add(std::string_view path);
  /// Components that were made from it live on.
  void Remove(std::string_view name);
  bool Has(std::string_view name) const;
  /// The names of a package's components, in alphabetical order.
  std::vector<std::string> ItemNames(std::string_view package);

  /// Null, after logging why, when "ui://Package/Name" is missing or malformed.
  std::shared_ptr<const PackageItem> Find(std::string_view url);

  /// The resource path of what an address names. One that is no "ui://" address is such a path,
  /// in which "#" parts a folder from a name.
  std::string ResourcePath(std::string_view url) const;

  /// Has the component at `T::URL` made as a `T` from now on.
  template <std::derived_from<Component> T>
  void Register() {
    _classes[std::string(T::URL)] = []() -> Component* { return New<T>(); };
  }
  /// As its registered class, else as the toolkit's plain one. When `Find` gives null, the first is
  /// empty and the second null.
  Component* CreateObject(std::string_view url);
  Component* CreateObject(std::string_view package, std::string_view name);

  /// Takes `<strings><string source="Play">Jouer</string>…</strings>` as the translations of the
  /// texts in packages, for components made afterwards. Malformed XML is logged, and changes
  /// nothing.
  void SetStringsSource(std::string_view xml, std::string_view source);
  std::string Translate(std::string_view text) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;
  struct Package {
    std::string path;
    /// Read when first needed; null for a file that cannot be.
    ByName<std::shared_ptr<const PackageItem>> items;
  };

  Package* Open(std::string_view name);

  ByName<Package> _packages;
  ByName<Component* (*)()> _classes;
  ByName<std::string> _strings;
};

}  // namespace cabinet::tk
