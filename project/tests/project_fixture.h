/*
 * Gives each test a temporary root with the Spanish catalogues, an empty job folder and the two
 * global job paths pointing into it. Derived fixtures call this SetUp first, since their own steps
 * use those paths. TearDown empties the paths again so that no job carries over into the next
 * test.
 */
#pragma once
// A program root with the shipped catalogues and a current job folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/files.h"
#include "platform/core/msgbox.h"
#include "platform/testing/temp_root.h"
#include "project/current_job.h"
#include "shell/message_catalogue.h"
#include "shell/testing/shipped_catalogue.h"

class ProyectoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(root_, "es");
    CreateDirectory("\\Msl");
    CreateDirectory("\\Msl\\Obra");
    std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
    // The folder path ends in a backslash, unlike the argument of CreateDirectory above.
    std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\Obra\\");
    plat::ClearRecordedMessageBoxes();
  }
  void TearDown() override {
    gFicheroProyecto[0] = gCarpetaProyecto[0] = '\0';
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> r;
    for (const auto& m : plat::RecordedMessageBoxes()) r.push_back(m.text);
    return r;
  }
  static std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

  plat::testing::TempRoot root_;
  shell_testing::CatalogueGuard guard_;
};
