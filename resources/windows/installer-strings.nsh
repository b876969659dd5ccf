; The installer's own messages, which NSIS's translations of its pages do not have, in English
; and in each of the program's languages (nsis.cmake checks that each has its block):
;   PENTARC_ALREADY_INSTALLED  an older version is found: remove it first? (Yes, No, Cancel)
;   PENTARC_UNINSTALL_FAILED   that version's uninstaller failed
;   PENTARC_REGISTRY_ENTRY     the details' line for each value of the installed program's entry

!ifdef LANG_ENGLISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_ENGLISH} "$(^Name) is already installed.$\n$\nDo you want to uninstall the old version before installing the new one?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_ENGLISH} "Uninstall failed."
LangString PENTARC_REGISTRY_ENTRY ${LANG_ENGLISH} "Set install registry entry: '$1' to '$0'"
!endif

!ifdef LANG_GERMAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_GERMAN} "$(^Name) ist bereits installiert.$\n$\nSoll die alte Version vor der Installation der neuen deinstalliert werden?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
LangString PENTARC_REGISTRY_ENTRY ${LANG_GERMAN} "Registrierungseintrag gesetzt: '$1' = '$0'"
!endif

!ifdef LANG_FRENCH
LangString PENTARC_ALREADY_INSTALLED ${LANG_FRENCH} "$(^Name) est déjà installé.$\n$\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_FRENCH} "La désinstallation a échoué."
LangString PENTARC_REGISTRY_ENTRY ${LANG_FRENCH} "Entrée du registre définie : '$1' = '$0'"
!endif

!ifdef LANG_SPANISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_SPANISH} "$(^Name) ya está instalado.$\n$\n¿Desea desinstalar la versión anterior antes de instalar la nueva?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SPANISH} "La desinstalación ha fallado."
LangString PENTARC_REGISTRY_ENTRY ${LANG_SPANISH} "Entrada del registro establecida: '$1' = '$0'"
!endif

!ifdef LANG_ITALIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_ITALIAN} "$(^Name) è già installato.$\n$\nDisinstallare la versione precedente prima di installare quella nuova?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_ITALIAN} "Disinstallazione non riuscita."
LangString PENTARC_REGISTRY_ENTRY ${LANG_ITALIAN} "Voce di registro impostata: '$1' = '$0'"
!endif

!ifdef LANG_PORTUGUESEBR
LangString PENTARC_ALREADY_INSTALLED ${LANG_PORTUGUESEBR} "$(^Name) já está instalado.$\n$\nDeseja desinstalar a versão antiga antes de instalar a nova?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_PORTUGUESEBR} "Falha na desinstalação."
LangString PENTARC_REGISTRY_ENTRY ${LANG_PORTUGUESEBR} "Entrada do registro definida: '$1' = '$0'"
!endif

!ifdef LANG_POLISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_POLISH} "$(^Name) jest już zainstalowany.$\n$\nCzy odinstalować starą wersję przed zainstalowaniem nowej?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_POLISH} "Odinstalowanie nie powiodło się."
LangString PENTARC_REGISTRY_ENTRY ${LANG_POLISH} "Ustawiono wpis rejestru: '$1' = '$0'"
!endif

!ifdef LANG_RUSSIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_RUSSIAN} "$(^Name) уже установлен.$\n$\nУдалить старую версию перед установкой новой?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_RUSSIAN} "Не удалось удалить старую версию."
LangString PENTARC_REGISTRY_ENTRY ${LANG_RUSSIAN} "Запись реестра: '$1' = '$0'"
!endif

!ifdef LANG_UKRAINIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_UKRAINIAN} "$(^Name) вже встановлено.$\n$\nВидалити стару версію перед встановленням нової?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_UKRAINIAN} "Не вдалося видалити стару версію."
LangString PENTARC_REGISTRY_ENTRY ${LANG_UKRAINIAN} "Запис реєстру: '$1' = '$0'"
!endif

!ifdef LANG_JAPANESE
LangString PENTARC_ALREADY_INSTALLED ${LANG_JAPANESE} "$(^Name) は既にインストールされています。$\n$\n新しいバージョンをインストールする前に、古いバージョンをアンインストールしますか？"
LangString PENTARC_UNINSTALL_FAILED ${LANG_JAPANESE} "アンインストールに失敗しました。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_JAPANESE} "レジストリ項目を設定: '$1' = '$0'"
!endif

!ifdef LANG_SIMPCHINESE
LangString PENTARC_ALREADY_INSTALLED ${LANG_SIMPCHINESE} "$(^Name) 已经安装。$\n$\n是否在安装新版本之前卸载旧版本？"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SIMPCHINESE} "卸载失败。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_SIMPCHINESE} "已设置注册表项：'$1' = '$0'"
!endif

!ifdef LANG_ARABIC
LangString PENTARC_ALREADY_INSTALLED ${LANG_ARABIC} "$(^Name) مثبّت بالفعل.$\n$\nهل تريد إلغاء تثبيت الإصدار القديم قبل تثبيت الإصدار الجديد؟"
LangString PENTARC_UNINSTALL_FAILED ${LANG_ARABIC} "فشل إلغاء التثبيت."
LangString PENTARC_REGISTRY_ENTRY ${LANG_ARABIC} "تم تعيين قيمة في السجل: '$1' = '$0'"
!endif

!ifdef LANG_HEBREW
LangString PENTARC_ALREADY_INSTALLED ${LANG_HEBREW} "$(^Name) כבר מותקן.$\n$\nלהסיר את הגרסה הישנה לפני התקנת החדשה?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_HEBREW} "ההסרה נכשלה."
LangString PENTARC_REGISTRY_ENTRY ${LANG_HEBREW} "נקבע ערך ברישום: '$1' = '$0'"
!endif

!ifdef LANG_BULGARIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_BULGARIAN} "Вече има инсталиран $(^Name).$\n$\nДа се деинсталира ли старата версия преди инсталирането на новата?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_BULGARIAN} "Деинсталирането не бе успешно."
LangString PENTARC_REGISTRY_ENTRY ${LANG_BULGARIAN} "Зададен запис в регистъра: '$1' = '$0'"
!endif

!ifdef LANG_CATALAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_CATALAN} "$(^Name) ja està instal·lat.$\n$\nVoleu desinstal·lar la versió antiga abans d'instal·lar la nova?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_CATALAN} "La desinstal·lació ha fallat."
LangString PENTARC_REGISTRY_ENTRY ${LANG_CATALAN} "S'ha definit l'entrada del registre: '$1' = '$0'"
!endif

!ifdef LANG_CZECH
LangString PENTARC_ALREADY_INSTALLED ${LANG_CZECH} "$(^Name) je již nainstalován.$\n$\nChcete před instalací nové verze odinstalovat starou verzi?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_CZECH} "Odinstalace se nezdařila."
LangString PENTARC_REGISTRY_ENTRY ${LANG_CZECH} "Nastavena položka registru: '$1' = '$0'"
!endif

!ifdef LANG_DANISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_DANISH} "$(^Name) er allerede installeret.$\n$\nVil du afinstallere den gamle version, før den nye installeres?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_DANISH} "Afinstallationen mislykkedes."
LangString PENTARC_REGISTRY_ENTRY ${LANG_DANISH} "Post i registreringsdatabasen angivet: '$1' = '$0'"
!endif

!ifdef LANG_FARSI
LangString PENTARC_ALREADY_INSTALLED ${LANG_FARSI} "$(^Name) از قبل نصب شده است.$\n$\nآیا می‌خواهید پیش از نصب نسخهٔ جدید، نسخهٔ قدیمی را حذف کنید؟"
LangString PENTARC_UNINSTALL_FAILED ${LANG_FARSI} "حذف نصب ناموفق بود."
LangString PENTARC_REGISTRY_ENTRY ${LANG_FARSI} "مقدار رجیستری تنظیم شد: '$1' = '$0'"
!endif

!ifdef LANG_FINNISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_FINNISH} "$(^Name) on jo asennettu.$\n$\nHaluatko poistaa vanhan version ennen uuden asentamista?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_FINNISH} "Asennuksen poisto epäonnistui."
LangString PENTARC_REGISTRY_ENTRY ${LANG_FINNISH} "Rekisterimerkintä asetettu: '$1' = '$0'"
!endif

!ifdef LANG_SCOTSGAELIC
LangString PENTARC_ALREADY_INSTALLED ${LANG_SCOTSGAELIC} "Tha $(^Name) stàlaichte mu thràth.$\n$\nA bheil thu airson an seann tionndadh a dhì-stàladh mus stàlaich thu am fear ùr?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SCOTSGAELIC} "Dh’fhàillig an dì-stàladh."
LangString PENTARC_REGISTRY_ENTRY ${LANG_SCOTSGAELIC} "Innteart clàr-lainn air a shuidheachadh: '$1' = '$0'"
!endif

!ifdef LANG_CROATIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_CROATIAN} "$(^Name) je već instaliran.$\n$\nŽelite li deinstalirati staru verziju prije instalacije nove?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_CROATIAN} "Deinstalacija nije uspjela."
LangString PENTARC_REGISTRY_ENTRY ${LANG_CROATIAN} "Postavljen unos u registru: '$1' = '$0'"
!endif

!ifdef LANG_HUNGARIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_HUNGARIAN} "A(z) $(^Name) már telepítve van.$\n$\nEltávolítja a régi verziót az új telepítése előtt?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_HUNGARIAN} "Az eltávolítás sikertelen."
LangString PENTARC_REGISTRY_ENTRY ${LANG_HUNGARIAN} "Beállításjegyzék-bejegyzés beállítva: '$1' = '$0'"
!endif

!ifdef LANG_KOREAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_KOREAN} "$(^Name)이(가) 이미 설치되어 있습니다.$\n$\n새 버전을 설치하기 전에 이전 버전을 제거하시겠습니까?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_KOREAN} "제거하지 못했습니다."
LangString PENTARC_REGISTRY_ENTRY ${LANG_KOREAN} "설치 레지스트리 항목 설정: '$1' = '$0'"
!endif

!ifdef LANG_LATVIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_LATVIAN} "Programma $(^Name) jau ir instalēta.$\n$\nVai pirms jaunās versijas instalēšanas atinstalēt veco versiju?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_LATVIAN} "Atinstalēšana neizdevās."
LangString PENTARC_REGISTRY_ENTRY ${LANG_LATVIAN} "Iestatīts reģistra ieraksts: '$1' = '$0'"
!endif

!ifdef LANG_DUTCH
LangString PENTARC_ALREADY_INSTALLED ${LANG_DUTCH} "$(^Name) is al geïnstalleerd.$\n$\nWilt u de oude versie verwijderen voordat u de nieuwe installeert?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_DUTCH} "Verwijderen is mislukt."
LangString PENTARC_REGISTRY_ENTRY ${LANG_DUTCH} "Registervermelding ingesteld: '$1' = '$0'"
!endif

!ifdef LANG_NORWEGIANNYNORSK
LangString PENTARC_ALREADY_INSTALLED ${LANG_NORWEGIANNYNORSK} "$(^Name) er allereie installert.$\n$\nVil du avinstallere den gamle versjonen før du installerer den nye?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_NORWEGIANNYNORSK} "Avinstalleringa feila."
LangString PENTARC_REGISTRY_ENTRY ${LANG_NORWEGIANNYNORSK} "Registeroppføring sett: '$1' = '$0'"
!endif

!ifdef LANG_SLOVAK
LangString PENTARC_ALREADY_INSTALLED ${LANG_SLOVAK} "$(^Name) je už nainštalovaný.$\n$\nChcete pred inštaláciou novej verzie odinštalovať starú verziu?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SLOVAK} "Odinštalovanie zlyhalo."
LangString PENTARC_REGISTRY_ENTRY ${LANG_SLOVAK} "Nastavená položka registra: '$1' = '$0'"
!endif

!ifdef LANG_TURKISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_TURKISH} "$(^Name) zaten kurulu.$\n$\nYeni sürümü kurmadan önce eski sürümü kaldırmak istiyor musunuz?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_TURKISH} "Kaldırma başarısız oldu."
LangString PENTARC_REGISTRY_ENTRY ${LANG_TURKISH} "Kayıt defteri girdisi ayarlandı: '$1' = '$0'"
!endif

!ifdef LANG_TRADCHINESE
LangString PENTARC_ALREADY_INSTALLED ${LANG_TRADCHINESE} "$(^Name) 已經安裝。$\n$\n是否要在安裝新版本之前解除安裝舊版本？"
LangString PENTARC_UNINSTALL_FAILED ${LANG_TRADCHINESE} "解除安裝失敗。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_TRADCHINESE} "已設定登錄項目：'$1' = '$0'"
!endif
