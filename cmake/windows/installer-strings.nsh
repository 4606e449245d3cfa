; The Start-menu entries' names and descriptions in the program's 14 languages, as the Linux menu has
; them (src/res/desktop, src/res/sessions). Japanese first: the installer speaks it where the system's
; language is none of these.
; lang, program's name, the lock entry's name, the program's description, the lock entry's description
!macro KAPU_STRINGS LANG NAME LOCK COMMENT LOCK_COMMENT
  LangString ProgramName ${LANG} "${NAME}"
  LangString LockEntry ${LANG} "${LOCK}"
  LangString ProgramComment ${LANG} "${COMMENT}"
  LangString LockComment ${LANG} "${LOCK_COMMENT}"
!macroend

!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "Arabic"
!insertmacro MUI_LANGUAGE "Hebrew"

!insertmacro KAPU_STRINGS ${LANG_JAPANESE} "ノルカポ" "ノルカポ (こどもロック)" \
  "マウスでおえかき、キーボードでピアノ。小さな子どものためのおえかきおもちゃ" "こどもロックで起動"
!insertmacro KAPU_STRINGS ${LANG_ENGLISH} "KAPU" "KAPU (child lock)" \
  "Draw with the mouse and play the keyboard like a piano" "Start in child lock"
!insertmacro KAPU_STRINGS ${LANG_GERMAN} "KAPU" "KAPU (Kindersperre)" \
  "Mit der Maus malen und auf der Tastatur Klavier spielen" "Mit Kindersperre starten"
!insertmacro KAPU_STRINGS ${LANG_FRENCH} "KAPU" "KAPU (verrou enfant)" \
  "Dessiner avec la souris et jouer du clavier comme d'un piano" "Démarrer avec le verrou enfant"
!insertmacro KAPU_STRINGS ${LANG_SPANISH} "KAPU" "KAPU (bloqueo infantil)" \
  "Dibuja con el ratón y toca el teclado como un piano" "Iniciar con el bloqueo infantil"
!insertmacro KAPU_STRINGS ${LANG_PORTUGUESEBR} "KAPU" "KAPU (bloqueio infantil)" \
  "Desenhe com o mouse e toque o teclado como um piano" "Iniciar com o bloqueio infantil"
!insertmacro KAPU_STRINGS ${LANG_ITALIAN} "KAPU" "KAPU (blocco bambini)" \
  "Disegna con il mouse e suona la tastiera come un pianoforte" "Avvia con il blocco bambini"
!insertmacro KAPU_STRINGS ${LANG_RUSSIAN} "KAPU" "KAPU (детская блокировка)" \
  "Рисуйте мышью и играйте на клавиатуре, как на пианино" "Запустить с детской блокировкой"
!insertmacro KAPU_STRINGS ${LANG_POLISH} "KAPU" "KAPU (blokada dziecięca)" \
  "Rysuj myszą i graj na klawiaturze jak na pianinie" "Uruchom z blokadą dziecięcą"
!insertmacro KAPU_STRINGS ${LANG_SIMPCHINESE} "KAPU" "KAPU (儿童锁)" \
  "用鼠标画画，把键盘当钢琴弹" "以儿童锁模式启动"
!insertmacro KAPU_STRINGS ${LANG_TRADCHINESE} "KAPU" "KAPU (兒童鎖)" \
  "用滑鼠畫畫，把鍵盤當鋼琴彈" "以兒童鎖模式啟動"
!insertmacro KAPU_STRINGS ${LANG_KOREAN} "KAPU" "KAPU (어린이 잠금)" \
  "마우스로 그림을 그리고 키보드를 피아노처럼 연주합니다" "어린이 잠금으로 시작"
!insertmacro KAPU_STRINGS ${LANG_ARABIC} "KAPU" "KAPU (قفل الأطفال)" \
  "ارسم بالفأرة واعزف على لوحة المفاتيح كأنها بيانو" "البدء بقفل الأطفال"
!insertmacro KAPU_STRINGS ${LANG_HEBREW} "KAPU" "KAPU (נעילת ילדים)" \
  "מציירים בעכבר ומנגנים במקלדת כמו בפסנתר" "הפעלה בנעילת ילדים"
