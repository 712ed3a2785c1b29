#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// One benchmark figure: a name and how to measure it. A file registers its figures with a
/// static `Figure`, and the program prints each as "name value".
struct Figure {
    Figure(std::string name, std::function<double()> measure);

    static std::vector<std::pair<std::string, std::function<double()>>>& All();
};

} // namespace bench
