/*
 * Runs the steps in the order of their table, passes one `Tour` through them all and prints a
 * numbered line for each. A failed `Require` throws and so skips the remaining steps. The exit
 * code is 0 only if no step threw and the error log received no message.
 */
#include <iostream>
#include <stdexcept>

#include "KOVEnvironment.h"
#include "Tour.h"

namespace {

constexpr std::string (*kSteps[])(Tour&) = {
    // clang-format off
    LoadLibrary,
    ModelBracket,
    StartDrawing,
    LayOutViews,
    AlignViews,
    PlaceBolts,
    LinkToAssembly,
    CopyAndCut,
    PublishDetails,
    LinkCopyView,
    ExportSheet,
    // clang-format on
};

}  // namespace

void Require(bool condition, const KOVHere& where) {
  if (condition) return;
  throw std::runtime_error(where.file_name() + (':' + std::to_string(where.line())) + " failed");
}

std::string LoadLibrary(Tour& /*tour*/) {
  Require(KOVLoadLibrary("KOVDraftingInfrastructure"));
  return "Loaded the library into the host";
}

int main(int argc, char** argv) try {
  int assertions = 0;
  KOVErrorLog::Redirect([&](std::string_view message) {
    std::cerr << message << '\n';
    ++assertions;
  });
  {
    // The tour ends with this block, while messages are still counted, so one that comes up as its
    // handles are released also turns the exit code to 1.
    Tour tour{.out = argc > 1 ? argv[1] : "out"};
    std::filesystem::create_directories(tour.out);
    for (int number = 1; auto* step : kSteps) {
      const std::string line = step(tour);
      std::cout << number++ << ". " << line << std::endl;
    }
  }
  KOVErrorLog::Redirect({});
  return assertions == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "The tour ends here: " << error.what() << '\n';
  return 1;
}
