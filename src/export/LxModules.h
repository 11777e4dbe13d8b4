#pragma once

// Entry point `symbol` of one of the program's modules: the installed one
// (lib/velmora-hdr beside the program's bin), else the one the build tree
// made at `buildPath`; null when neither loads or has it. A module that
// loads stays loaded for the life of the process.
void* lxModuleEntry(const char* name, const char* buildPath, const char* symbol);
