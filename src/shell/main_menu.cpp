// Form61, the main menu: picture buttons to the province quiz and the four
// sub-menus, and the maker's logo. It keeps no state of its own.

#include "common/handover.h"
#include "common/picture_button.h"
#include "forms/form.h"
#include "forms/run.h"
#include "pictures/championship.h"
#include "shell/pictures.h"
#include "shell/shell_windows.h"

namespace shell {

namespace {

class Form61 final : public forms::Form {
 public:
  explicit Form61(forms::Run& run) : Form(run, "Form61") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("ZIDOVOREZ DI TARMISA Gioco Quiz").back(0x00000000).client(13800, 9855);
    // Shared by the two labels that tell the player where to click.
    const forms::Font hint = forms::font("MS Sans Serif", 9.75, true);

    d.label("Label2").rect(7080, 240, 6255, 255).caption("Clicca sul logo qui sotto per vedere altre opportunità")
        .centred().font(hint).colours(forms::sys::InactiveBorder, forms::sys::ButtonText);
    // The leading :: is needed: inside this namespace, plain pictures means shell::pictures, which
    // has no maker's logo.
    common::pictureButton(d.image("Image1").rect(7080, 480, 6315, 855).picture(::pictures::kMakerLogo)).border()
        .onClickDo([this] { run().openWebPage(forms::WebPage::Maker); });
    // One picture button of the menu, with the name of the form it leads to in opens.
    struct Poster {
      const char* name;
      double left, top, width, height;
      const char* picture;
      const char* opens;
    };
    // Four pictures stand two by two on the right, at lefts 7080 and 10320 and tops 1560 and 5400;
    // the province map fills the left side.
    const Poster posters[] = {
        {"Image4", 7080, 1560, 3075, 3735, pictures::kMenuWords, "Form10"},
        {"Image2", 10320, 1560, 3075, 3735, pictures::kMenuSudoku, "Form11"},
        {"Image5", 7080, 5400, 3075, 3735, pictures::kMenuCardBet, "Form13"},
        {"Image6", 10320, 5400, 3075, 3735, pictures::kMenuMemory, "Form12"},
        {"Image3", 120, 480, 6795, 8655, pictures::kProvinceMap, "Form70"},
    };
    for (const Poster& p : posters) {
      // The click runs after design() has returned, when p and the table are gone, so the handler
      // captures this copy of the pointer. It points to a string literal, which lasts as long as
      // the program.
      const char* opens = p.opens;
      common::pictureButton(d.image(p.name).rect(p.left, p.top, p.width, p.height).picture(p.picture)).border()
          .onClickDo([this, opens] { common::openAndHide(*this, opens); });
    }
    d.label("Label1").rect(120, 9240, 6735, 375).caption("Clicca sull'immagine qui sopra e...buon divertimento!")
        .centred().font(hint).colours(forms::sys::InactiveBorder, forms::sys::ButtonText);
  }
};

}  // namespace

void registerMainMenu(forms::Registry& registry) { registry.add<Form61>("Form61"); }

}  // namespace shell
