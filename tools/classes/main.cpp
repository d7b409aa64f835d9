// Writes the typed class of every UI component, and every package's binder (docs/packages.md).

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <set>

#include "platform/base/data_error.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/xml.h"

namespace cabinet {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view NOTICE = "// Generated from the UI package. Do not edit.\n";

const std::map<std::string, std::string_view> BASES = {
    {"component", "ComponentExtend"}, {"label", "LabelExtend"},          {"button", "ButtonExtend"},
    {"combobox", "ComboBoxExtend"},   {"progress", "ProgressBarExtend"}, {"slider", "SliderExtend"},
    {"scrollbar", "ScrollBarExtend"}};

struct Type {
  std::string name;
  std::string header;
};

const std::map<std::string, Type> ELEMENT_TYPES = [] {
  std::map<std::string, Type> types = {{"controller", {"Controller", "component"}},
                                       {"transition", {"Transition", "component"}},
                                       {"group", {"Group", "component"}},
                                       {"list", {"List", "list"}},
                                       {"image", {"Image", "image"}},
                                       {"text", {"TextField", "text_field"}},
                                       {"input", {"TextInput", "text_field"}}};
  for (const char* shape : {"rect", "ellipse", "arc", "polygon", "line", "graph"}) {
    types[shape] = {"Graph", "graph"};
  }
  for (auto& [element, type] : types) {
    type = {"tk::" + type.name, fmt::format("platform/toolkit/{}.h", type.header)};
  }
  return types;
}();

/// Leaves a file that already has the text alone, so that nothing is compiled again for it.
void Update(const fs::path& file, std::string_view body) {
  const std::string text = fmt::format("{}{}", NOTICE, body);
  Require(ReadFile(file) == text || WriteFile(file, text), "can't write {}", file.string());
}

class ClassWriter {
 public:
  explicit ClassWriter(const fs::path& file)
      : _file(file), _package(file.parent_path().filename()), _name(file.stem()) {}

  void Write(const fs::path& folder) {
    const auto xml = ParseXml(ReadFile(_file).value_or(""), _file.string());
    Require(xml.has_value(), "{} is malformed", _file.string());
    Check(BASES.contains(xml->name), *xml, "this can't be a component's root");
    AddFields(*xml);

    const std::string name = "UI" + _name;
    const std::string_view base = BASES.at(xml->name);
    if (const std::string* behaviour = xml->Find("behaviour")) {
      Update(folder / (name + "Base.h"), Header(name + "Base", base));
      Update(folder / (name + ".h"), fmt::format("#pragma once\n\n#include \"{}\"\n", *behaviour));
    } else {
      Update(folder / (name + ".h"), Header(name, base));
    }
  }

 private:
  void Check(bool condition, const XmlNode& element, std::string_view problem) const {
    Require(condition, "{}:{}: {}", _file.string(), element.line, problem);
  }

  Type UsedClass(const XmlNode& element) const {
    const std::string_view source = element.Get("src");
    const auto colon = source.find(':');
    const std::string_view package = colon == source.npos ? _package : source.substr(0, colon);
    const std::string_view name = source.substr(colon + 1);
    Check(fs::exists(_file.parent_path().parent_path() / package / fmt::format("{}.xml", name)),
          element, fmt::format("no component \"{}\"", source));
    return {fmt::format("cabinet::UI::{}::UI{}", package, name),
            fmt::format("UI/{}/UI{}.h", package, name)};
  }

  /// For a list that names its item, that item with its package.
  std::string ItemArgument(const XmlNode& element) const {
    const std::string_view item = element.Get("item");
    if (element.name != "list" || item.empty()) return "";
    const bool hasPackage = item.find(':') != item.npos;
    return fmt::format(", \"{}{}\"", hasPackage ? "" : _package + ':', item);
  }

  void AddFields(const XmlNode& parent) {
    for (const XmlNode& element : parent.children) {
      if (element.name == "when") continue;
      Check(element.name == "use" || ELEMENT_TYPES.contains(element.name), element,
            fmt::format("no child can be a <{}>", element.name));
      const Type type = element.name == "use" ? UsedClass(element) : ELEMENT_TYPES.at(element.name);
      if (const std::string* name = element.Find("name")) {
        Check(_names.insert(*name).second, element, fmt::format("\"{}\" is named twice", *name));
        _headers.insert(type.header);
        _fields += fmt::format("  {}* {} = nullptr;\n", type.name, *name);
        _bindings +=
            fmt::format("    Bind(this->{0}, \"{0}\"{1});\n", *name, ItemArgument(element));
      }
      if (element.name == "group" || element.name == "list") AddFields(element);
    }
  }

  std::string Header(std::string_view className, std::string_view base) const {
    std::string includes;
    for (const std::string& header : _headers) includes += fmt::format("#include \"{}\"\n", header);
    return fmt::format(R"(#pragma once

{includes}
namespace cabinet::UI::{package} {{

class UI{name};

class {className} : public {base} {{
 public:
  static constexpr std::string_view URL = "ui://{package}/{name}";

  // A template, so that the class need only be complete where this is called.
  template <class Complete = UI{name}>
  static Complete* CreateInstance() {{
    return tk::Create<Complete>(URL);
  }}

{fields}
 protected:
  void ConstructFromXML(const XmlNode& xml) override {{
    {base}::ConstructFromXML(xml);
{bindings}  }}
}};

}}  // namespace cabinet::UI::{package}
)",
                       fmt::arg("includes", includes), fmt::arg("package", _package),
                       fmt::arg("name", _name), fmt::arg("className", className),
                       fmt::arg("base", base), fmt::arg("fields", _fields),
                       fmt::arg("bindings", _bindings));
  }

  fs::path _file;
  std::string _package, _name;
  std::set<std::string> _names;
  std::set<std::string> _headers{"ui/component_bases.h"};
  std::string _fields, _bindings;
};

void WriteBinder(const fs::path& folder, const std::set<fs::path>& components) {
  const std::string package = folder.filename();
  std::string includes, registrations;
  for (const fs::path& file : components) {
    includes += fmt::format("#include \"UI/{}/UI{}.h\"\n", package, file.stem().string());
    registrations +=
        fmt::format("  tk::Packages::inst().Register<UI{}>();\n", file.stem().string());
  }
  Update(folder / (package + "Binder.h"), fmt::format(R"(#pragma once

namespace cabinet::UI::{0} {{

struct {0}Binder {{
  /// Has the package's components made as their classes from now on.
  static void BindAll();
}};

}}  // namespace cabinet::UI::{0}
)",
                                                      package));
  Update(folder / (package + "Binder.cpp"), fmt::format(R"(#include "UI/{0}/{0}Binder.h"

{1}#include "platform/toolkit/packages.h"

void cabinet::UI::{0}::{0}Binder::BindAll() {{
{2}}}
)",
                                                        package, includes, registrations));
}

void WritePackage(const fs::path& package, const fs::path& output) {
  std::set<fs::path> components;
  for (const auto& entry : fs::directory_iterator(package)) {
    if (entry.path().extension() == ".xml") components.insert(entry.path());
  }
  if (components.empty()) return;
  const fs::path folder = output / "UI" / package.filename();
  for (const fs::path& file : components) ClassWriter(file).Write(folder);
  WriteBinder(folder, components);
}

}  // namespace
}  // namespace cabinet

int main(int argc, char** argv) {
  CLI::App app("Writes the C++ classes of the UI packages", "cabinet-classes");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("cabinet-classes: {}\n", error.what());
  });
  std::string packages, output;
  app.add_option("PACKAGES", packages, "The folder that holds the packages")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("OUTPUT", output, "The folder to write UI/ into")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    for (const auto& entry : std::filesystem::directory_iterator(packages)) {
      if (entry.is_directory()) cabinet::WritePackage(entry.path(), output);
    }
  } catch (const std::exception& error) {
    cabinet::Log::Error("{}", error.what());
    return 1;
  }
}
