#pragma once
// The per-user data folder that holds the save, the optional data package, the
// installation identity and the ranking queue. Resolved afresh at every call.
#include <filesystem>
#include <string>

std::filesystem::path pasta_de_dados();

// The operating system's description of an errno value followed by " (os error N)".
std::string texto_de_erro_do_sistema(int codigo);
