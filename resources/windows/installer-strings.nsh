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
LangString PENTARC_ALREADY_INSTALLED ${LANG_JAPANESE} "$(^Name) は既にインストールされています。$\n$\n新しいバージョンをインストールする前に、古いバージョンをアンインストールしますか?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_JAPANESE} "アンインストールに失敗しました。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_JAPANESE} "レジストリ項目を設定: '$1' = '$0'"
!endif

!ifdef LANG_SIMPCHINESE
LangString PENTARC_ALREADY_INSTALLED ${LANG_SIMPCHINESE} "$(^Name) 已经安装。$\n$\n是否在安装新版本之前卸载旧版本?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SIMPCHINESE} "卸载失败。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_SIMPCHINESE} "已设置注册表项: '$1' = '$0'"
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
