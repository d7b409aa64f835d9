#pragma once

#include <string>
#include <string_view>

namespace cabinet {

/// The mail to the app's support.
namespace EmailTool {

std::string EmailSubject();
/// The facts about the app and the device, below a first line.
std::string EmailBody(std::string_view firstLine);
/// Opens the device's mail app on that draft.
void SendEmailCross(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace EmailTool

namespace AppTool {

/// Opens the app's page in the store.
void OpenScorePage();

}  // namespace AppTool

}  // namespace cabinet
