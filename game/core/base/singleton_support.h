#pragma once

#include <string>
#include <typeinfo>

namespace Zarn::SingletonSupport {

/// The namespace-qualified name of a manager class as the logs and object names show it
/// ("Zarn.SqliteHelperMgr").
std::string FullTypeName(const std::type_info& type);

/// Whether a quit hook of this run has been seen. A flag raised in an earlier run (an engine that
/// has since been torn down and replaced, as tests do) no longer counts and is lowered.
bool HasQuit(bool& quitFlag);

/// The warning every access gives once the application is quitting.
void WarnQuit();
/// The error of a finding access that found nothing.
void ReportMissing(const std::string& typeName);
/// The warning before a creating access makes its temporary instance.
void WarnCreating(const std::string& typeName);
/// The error when the temporary instance carries no manager.
void ReportCreationFailed(const std::string& typeName);
/// The name of the scene object a creating access makes.
std::string TemporaryObjectName(const std::string& typeName);

} // namespace Zarn::SingletonSupport
